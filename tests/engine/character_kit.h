#pragma once
// A small walking scene for the character, input, door and camera tests: a
// camera, a floor grid, the player with a layered body, and recording stand-ins
// for the hotspot, verb menu, inventory, director and line player they call.
#include <memory>
#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "path_grids.h"
#include "support/run_fixture.h"

namespace charkit {

// Everything the stand-ins are asked, in order.
struct Calls {
  std::vector<std::string> list;
  void add(std::string s) { list.push_back(std::move(s)); }
  int count(const std::string& s) const;
};

class SpyHotspot : public game::Interactable_object {
 public:
  Calls* calls = nullptr;
  std::string label = "hotspot";
  std::string last_action;
  platform::Ref<game::Game_Character> last_actor;
  void ResetMouseEnter() override {}
  void animate_use() override {}
  void choose_action(const std::string& action, game::Game_Character* actor) override {
    last_action = action;
    last_actor = actor;
    note("choose_action " + action);
  }
  void use_door() override { note("use_door"); }
  void complete_use_action() override { note("complete_use_action"); }
  void end_use_action() override { note("end_use_action"); }
  void complete_use_item_action() override { note("complete_use_item_action"); }
  void end_use_item_action() override { note("end_use_item_action"); }

 private:
  void note(const std::string& s) {
    if (calls) calls->add(label + "." + s);
  }
};

class SpyMenu : public game::verb_menu {
 public:
  Calls* calls = nullptr;
  void show(game::Game_Character*) override { calls->add("menu.show"); }
  void hide() override { calls->add("menu.hide"); }
};

// Never starts itself: it runs only when a test or the code under test asks.
class SpyDirector : public game::cutscene_director {
 public:
  Calls* calls = nullptr;
  void scene_start() override {}
  void check_script(int step) override {
    calls->add("director.check_script " + std::to_string(step));
  }
  void continue_script() override { calls->add("director.continue_script"); }
  void talk(const std::string&, const std::string&) override {}
  void stop_talk() override {}
};

class SpyInventory : public game::Inventory_bh {
 public:
  Calls* calls = nullptr;
  void fill_item_page() override {}
  void show_item_grab(const std::string&) override {}
  void deselect_item() override {
    item_selected = "none";
    calls->add("inventory.deselect_item");
  }
  void Enable() override { calls->add("inventory.Enable"); }
  void Disable() override { calls->add("inventory.Disable"); }
};

// A body controller with the four direction layers and the character's parameters.
std::shared_ptr<const platform::AnimatorController> body_controller();

class CharacterTest : public testkit::RunTest {
 protected:
  CharacterTest();

  // A main camera at (0, 0, -10) with orthographic size 5.
  platform::Object* add_camera();
  // A 9 x 9 lattice at 0.5 from (-2, -2), all floor.
  game::NodeGrid* add_floor(testgrid::Lattice lattice = {9, 9, 0.5f, {-2, -2}});
  // The player (tagged "Player"), with a body child on the floor grid.
  game::Game_Character* add_player(platform::Vec3 at, game::NodeGrid* grid);
  // A walking character that is not the player.
  game::Game_Character* add_character(const std::string& name, platform::Vec3 at,
                                      game::NodeGrid* grid);
  // A hotspot with a tap box, its walk point and look point.
  SpyHotspot* add_hotspot(const std::string& name, platform::Vec3 at, platform::Vec3 walk_point,
                          platform::Vec3 look_point);
  // A scene that records its activation into `scenes_loaded`.
  void add_destination(const std::string& scene);

  platform::Animator* body_of(game::Game_Character* c) { return c->body.get(); }
  float weight(game::Game_Character* c, const char* layer);
  std::string shown_layer(game::Game_Character* c);
  float mirror(game::Game_Character* c) { return c->body->object().local_scale().x; }

  Calls calls;
  std::shared_ptr<std::vector<std::string>> scenes_loaded =
      std::make_shared<std::vector<std::string>>();
};

}  // namespace charkit
