// Taps on the click catcher, the input switch and the secondary button.
#include <gtest/gtest.h>

#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/hooks/game_ui_hooks.h"
#include "engine/root/root.h"
#include "input_scene.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "support/pointer_driver.h"

namespace {

using inputkit::InputTest;
using platform::Vec2;
using platform::Vec3;

class InputPointer : public InputTest {
 protected:
  // Press and release are both queued before the one frame, so a whole click is handled within it.
  void right_click() {
    run().input().press(platform::PointerButton::secondary);
    run().input().release(platform::PointerButton::secondary);
    frames(1);
  }
};

// The path ends on a grid node, not on the tapped spot: a tap at (1.4, -0.6) leads to the node at
// (1.5, -0.5). A grab is left pending beforehand, and the last check shows that arriving does not
// carry it out.
TEST_F(InputPointer, FloorTapWalksThePlayerAlongTheFoundPath) {
  build();
  charkit::SpyHotspot* h = add_hotspot("chest", {-1.5f, 1.5f, 0}, {-1.5f, 1, 0}, {-1.5f, 1.5f, 0});
  player->script_obj_selected = h;
  player->buffered_action = "grab";
  testkit::tap_world(run(), {1.4f, -0.6f});
  ASSERT_TRUE(player->path.has_value());
  EXPECT_EQ(player->path->back().Position(), (Vec3{1.5f, -0.5f, 0}));
  EXPECT_FALSE(player->script_obj_selected);  // the tap cleared the pending verb
  EXPECT_EQ(catcher->mouse_position.z, 0);
  until([&] { return !player->path.has_value(); }, 200);
  EXPECT_EQ(player->object().position(), (Vec3{1.5f, -0.5f, 0}));
  EXPECT_EQ(calls.count("chest.choose_action grab"), 0);
}

// The tap at (6, 4) lies outside the grid, so the walk ends at (2, 2), the node closest to it.
// Such a tap is not ignored.
TEST_F(InputPointer, TapOffTheGridWalksToTheNearestNode) {
  build();
  testkit::tap_world(run(), {6, 4});
  ASSERT_TRUE(player->path.has_value());
  EXPECT_EQ(player->path->back().Position(), (Vec3{2, 2, 0}));
}

// Whether a tap walks or skips depends on the input switch and not on whether a line is playing:
// with input free the line stays at \"line_one\".
TEST_F(InputPointer, TapWhileALinePlaysWithInputFreeWalksAndDoesNotSkip) {
  build();
  start_lines();
  game::root::set_Input_blocked(false);
  ASSERT_TRUE(lines->talking);
  testkit::tap_world(run(), {1, 1});
  EXPECT_TRUE(player->path.has_value());
  EXPECT_EQ(lines->get_current_line(), "line_one");
}

// A tap under blocked input never starts a walk. With no line it has no effect, and with one it
// moves on to the next.
TEST_F(InputPointer, BlockedInputTapsOnlySkipTheLine) {
  build();
  game::root::set_Input_blocked(true);
  testkit::tap_world(run(), {1, 1});
  EXPECT_FALSE(player->path.has_value());  // nothing spoken: nothing happens

  start_lines();
  ASSERT_TRUE(game::root::Input_blocked());
  testkit::tap_world(run(), {1, 1});
  EXPECT_FALSE(player->path.has_value());
  EXPECT_EQ(lines->get_current_line(), "line_two");
}

// The catcher stands behind the hotspots while free and in front of them while blocked.
TEST_F(InputPointer, InputSwitchMovesTheCatcherAndTheInterface) {
  build();
  int hidden = 0, shown = 0;
  // The hooks are replaced by counters, so each write to the input switch can be matched with the
  // calls it makes.
  game::game_ui_hooks::current().hide = [&] { ++hidden; };
  game::game_ui_hooks::current().show = [&] { ++shown; };
  lines->txt_mouse->set_Text("Chest");
  // Building the scene already switched the inventory on; clearing the list leaves only the calls
  // made by the writes below.
  calls.list.clear();

  game::root::set_Input_blocked(true);
  EXPECT_TRUE(game::root::Input_blocked());
  // The position is local to the camera, so z 1 puts the catcher right in front of it and z 90 far
  // behind the hotspots.
  EXPECT_EQ(catcher->object().local_position(), (Vec3{0, 0, 1}));
  EXPECT_EQ(lines->txt_mouse->Text(), "");
  EXPECT_EQ(hidden, 1);

  charkit::SpyHotspot* h = add_hotspot("chest", {1, 1, 0}, {1, 0.5f, 0}, {1, 1, 0});
  // The verb is made pending while input is blocked, to show that freeing input drops it.
  player->script_obj_selected = h;
  player->buffered_action = "grab";
  game::root::set_Input_blocked(false);
  EXPECT_EQ(catcher->object().local_position(), (Vec3{0, 0, 90}));
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(player->script_obj_selected);
  EXPECT_EQ(player->buffered_action, "none");
  EXPECT_EQ(calls.list, (std::vector<std::string>{"inventory.Disable", "inventory.Enable"}));

  player->buffered_action = "look";
  game::root::set_Input_blocked(false);  // every write runs the steps again
  EXPECT_EQ(player->buffered_action, "none");
  EXPECT_EQ(shown, 2);

  // With no_inventory set, freeing input leaves the panel alone: Enable stays at the two calls
  // from the earlier writes.
  catcher->no_inventory = true;
  game::root::set_Input_blocked(false);
  EXPECT_EQ(calls.count("inventory.Enable"), 2);
}

// While current_cutscene_director is set, a request to free input ends with input blocked. The
// steps for free input, such as clearing the pending verb, must not have run either.
TEST_F(InputPointer, RunningSequenceKeepsInputBlockedAndThePendingVerb) {
  build();
  auto* director = run().create_object("director")->add_component<charkit::SpyDirector>();
  director->calls = &calls;
  game::root::state().current_cutscene_director = director;
  charkit::SpyHotspot* h = add_hotspot("chest", {1, 1, 0}, {1, 0.5f, 0}, {1, 1, 0});
  player->script_obj_selected = h;
  player->buffered_action = "grab";
  game::root::set_Input_blocked(false);
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(catcher->object().local_position(), (Vec3{0, 0, 1}));
  EXPECT_EQ(player->buffered_action, "grab");
}

// One click does both jobs: it puts the held item back and moves to the second line. The second
// click finds nothing held, so deselect_item is not called again, and skipping the last of the two
// lines ends the talking.
TEST_F(InputPointer, SecondaryButtonDeselectsTheItemAndSkipsTheLine) {
  build();
  start_lines();
  inventory->item_selected = "rope";
  right_click();
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_EQ(calls.count("inventory.deselect_item"), 1);
  EXPECT_EQ(lines->get_current_line(), "line_two");

  right_click();  // nothing held: only the skip
  EXPECT_EQ(calls.count("inventory.deselect_item"), 1);
  EXPECT_FALSE(lines->talking);
}

// Only the component goes away; the object stays, which is why it can still be asked for the
// component afterwards. Input is left free, and later writes to the switch must cope with there
// being no catcher.
TEST_F(InputPointer, CatcherWithoutAPlayerRemovesItself) {
  add_camera();
  platform::Object* c = run().create_object("click_catcher");
  c->add_component<game::Control_Player_Input>();
  frames(2);
  EXPECT_EQ(c->get_component<game::Control_Player_Input>(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  game::root::set_Input_blocked(true);  // reaches no removed catcher
}

TEST_F(InputPointer, StartSetsTheNearClipAndRunsTheStartingCutscene) {
  build();
  EXPECT_EQ(platform::Camera::main(run())->near_clip(), -100);
  // The scene builder sets neither of these fields, so the catcher has found the player by itself
  // during its start.
  EXPECT_EQ(catcher->character.get(), &player->object());
  EXPECT_EQ(catcher->character_movement_script.get(), player);
  EXPECT_EQ(catcher->object().local_position(), (Vec3{0, 0, 90}));
}

// A spawn point whose cutscene blocks input keeps the interface hidden.
class BlockingDirector : public charkit::SpyDirector {
 public:
  // Blocks input from within the start of the scene, the moment at which the catcher would
  // otherwise free it.
  void check_script(int) override { game::root::set_Input_blocked(true); }
};

// The hook, the spawn point and its name in the state must all be in place before build, because
// build runs the first frame and with it the starting cutscene.
TEST_F(InputPointer, StartingCutsceneThatBlocksKeepsTheInterfaceHidden) {
  int shown = 0;
  game::game_ui_hooks::current().show = [&] { ++shown; };
  platform::Object* spawn = run().create_object("door_spawn");
  spawn->set_tag("Respawn");
  spawn->add_component<BlockingDirector>()->calls = &calls;
  game::root::state().player_spawn = "door_spawn";
  build();
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(catcher->object().local_position(), (Vec3{0, 0, 1}));
}

// The panel registers at its own start; the catcher must start after it to switch it on.
class StartingInventory : public charkit::SpyInventory {
 public:
  // Registers itself only now, so a catcher that started earlier would find no inventory to
  // enable.
  void scene_start() override {
    calls->add("inventory.start");
    game::root::state().inventory = this;
  }
};

// The scene is put together by hand because build registers its inventory up front. The catcher is
// created before the panel, so creation order alone would give the wrong result, and the expected
// list shows the panel starting first.
TEST_F(InputPointer, InventoryPanelStartsBeforeTheCatcher) {
  add_camera();
  game::NodeGrid* floor = add_floor();
  add_player({0, 0, 0}, floor);
  {
    platform::Run::BuildScope scope(run());
    run().create_object("click_catcher")->add_component<game::Control_Player_Input>();
    run().create_object("inventory")->add_component<StartingInventory>()->calls = &calls;
  }
  frames(1);
  EXPECT_EQ(calls.list, (std::vector<std::string>{"inventory.start", "inventory.Enable"}));
}

// The pointer is followed in the touch build too, but display_double_arrows does nothing there.
// The same call is made twice with only the mobile flag changed, and the picture is flipped the
// second time only.
TEST_F(InputPointer, PointerFollowerTracksThePointerAndStaysInertOnTouch) {
  build();
  platform::Object* o = run().create_object("pointer");
  auto* pointer = o->add_component<game::Mouse_pointer_bh>();
  auto* picture = run().create_object("picture")->add_component<platform::SpriteRenderer>();
  pointer->item_renderer = picture;
  testkit::hover_world(run(), {1.5f, -2});
  EXPECT_TRUE(pointer->mobile);
  EXPECT_EQ(game::root::state().mouse_pointer.get(), pointer);
  EXPECT_NEAR(o->position().x, 1.5f, 1e-4f);
  EXPECT_NEAR(o->position().y, -2, 1e-4f);
  EXPECT_EQ(o->position().z, 0);
  pointer->display_double_arrows(90, true, false);
  EXPECT_FALSE(picture->flip_x());
  pointer->mobile = false;
  pointer->display_double_arrows(90, true, false);
  EXPECT_TRUE(picture->flip_x());
}

}  // namespace
