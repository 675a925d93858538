#pragma once
// A small playable scene for the hotspot, verb menu, inventory and combination
// tests: a camera, a floor, the player with a body whose use animation calls
// back through its clip events, the click catcher, the line player, the scene's
// shared assets, the verb menu with its touch buttons and the inventory panel
// with its slots. Every line started is recorded by its key, in order.
#include <string>
#include <vector>

#include "engine/characters/Control_Player_Input.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/scenes/Obj_repository.h"
#include "platform/core/math.h"
#include "support/game_fixture.h"

namespace hotspotkit {

using platform::Vec2;
using platform::Vec3;

// Seconds of the use animation's clips: the action point ends "grab", the end
// event ends "end_grab".
constexpr float kGrabClip = 0.25f;
constexpr float kEndGrabClip = 0.25f;

class HotspotTest : public testkit::GameTest {
 protected:
  void SetUp() override;

  // A hotspot with a 1 x 1 tap box at `at`, its walk point and its look point at `at`.
  template <class T = game::Interactable_object>
  T* add_hotspot(const std::string& name, Vec3 at, Vec3 walk_point) {
    platform::Run::BuildScope scope(run());
    platform::Object* o = hotspot_object(name, at);
    T* h = o->add_component<T>();
    wire(h, name, at, walk_point);
    return h;
  }

  // Player gestures.
  void tap(Vec2 world);
  void tap(const game::Interactable_object* hotspot);
  // Taps a verb button of the open menu ("grab", "look" or "talk") once it has slid out.
  void choose(const std::string& verb);
  // Taps the hotspot and chooses the verb.
  void use_verb(const game::Interactable_object* hotspot, const std::string& verb);
  // Runs frames until the player stands still, no line plays and input is free.
  void settle(int max_frames = 4000);
  void open_inventory();
  void close_inventory();  // a tap on the area around the open panel
  // The slot now showing the item, or null.
  game::item_inventory_bh* slot_of(const std::string& item);
  void tap_slot(const std::string& item);
  void examine(const std::string& item);

  // Observation.
  std::vector<std::string> sounds() const;  // clip names started, in order
  bool blocked() const;
  void give(const std::string& item, int q = 1);
  int held(const std::string& item) const;
  static void key(const std::string& k);  // a text key of this run only

  game::NodeGrid* floor = nullptr;
  game::Game_Character* player = nullptr;
  game::Control_Player_Input* catcher = nullptr;
  game::floating_text_manager* lines = nullptr;
  game::Obj_repository* repo = nullptr;
  game::verb_menu* menu = nullptr;
  game::Inventory_bh* inventory = nullptr;
  platform::Object* tab = nullptr;  // the panel's tap area that opens it
  std::vector<std::string> spoken;  // every line's key, as it starts

 private:
  platform::Object* hotspot_object(const std::string& name, Vec3 at);
  void wire(game::Interactable_object* h, const std::string& name, Vec3 at, Vec3 walk_point);
  void build_assets();
  void build_player();
  void build_lines();
  void build_menu();
  void build_inventory();
};

}  // namespace hotspotkit
