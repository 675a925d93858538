#pragma once
// The shipped game booted from its launch scene (the persistent root, sound
// manager, fade overlay and choice panel, with the upper layers' hooks), then a
// story scene made of a room file (scene data under tests/data) and the story
// kit templates every story scene includes: the story camera with its click
// catcher, the interface root and the player character "cid". Until scene files
// include templates, the scene's builder instantiates them by resource path and
// sets the references between them (the camera's target, the player's grid).
// It is a touch build, as the executable is: every gesture goes through the
// pointer router at a screen point.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/interaction/verb_menu.h"
#include "engine/root/root.h"
#include "platform/core/math.h"
#include "support/run_fixture.h"

namespace testkit {

class StoryKitTest : public RunTest {
 protected:
  StoryKitTest();
  // Loads the shipped content and boots it until the first scene after launch shows.
  void SetUp() override;

  // Registers the scene `name` (the room file, then the kit; `wire` runs inside
  // the build, before any object starts) and changes to it without a fade.
  void enter_room(const std::string& room_file, std::function<void()> wire = {},
                  const std::string& name = "kit_room");
  static std::string data_file(const std::string& name);  // tests/data/<name>
  // Records `events`, gives `items`, then changes to the shipped scene `name`
  // (with `spawn` as the spawn point) without a fade; returns once it has run
  // two frames (a scene whose director starts is not waited for).
  void enter_scene(const std::string& name, const std::vector<std::string>& events = {},
                   const std::vector<std::string>& items = {}, const std::string& spawn = "none");

  game::root_state& g() { return game::root::state(); }
  game::Game_Character* player() const { return game::root::state().player_script.get(); }
  game::Inventory_bh* inventory() const { return game::root::state().inventory.get(); }
  game::verb_menu* menu() const;
  game::Dialog* panel() const { return game::root::state().dialog.get(); }
  platform::Object* object(std::string_view path);  // active or not; a failure when absent

  // Gestures: each checks that its point reaches what it means to tap.
  bool tap(std::string_view path);
  bool tap(const platform::Object& object);
  // A tap at a world point that must reach the object at `expected` (the floor's
  // taps reach the click catcher).
  bool tap_world_reaching(platform::Vec2 world,
                          std::string_view expected = "Main Camera/click_catcher");
  // Taps the hotspot, waits for the verb menu's buttons to slide out, taps the
  // button of the verb ("grab", "look" or "talk").
  bool verb(std::string_view hotspot, const std::string& verb);
  void open_inventory();
  void close_inventory();
  // The slot showing the item on the open page, or null.
  game::item_inventory_bh* slot_of(const std::string& item) const;
  bool tap_slot(const std::string& item);

  // Runs frames until the player stands, no line plays and input is free.
  void settle(int max_frames = 6000);
  // Runs frames until a line plays (true) or `max_frames` pass.
  bool until_line(int max_frames = 600);

  int held(const std::string& item) const;
  void give(const std::string& item, int q = 1);
  std::string current_line() const;

  // Every line key voiced (as each line starts), in order.
  std::vector<std::string> voiced;
};

}  // namespace testkit
