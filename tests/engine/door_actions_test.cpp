// Doors: walking to them and leaving, the second tap, blocked walks, exit routes
// and exit cutscenes.
#include <gtest/gtest.h>

#include "engine/root/root.h"
#include "input_scene.h"
#include "support/pointer_driver.h"

namespace {

using platform::Vec3;

// Doors are tapped through the real pointer path, and the spy hotspot logs each use. After a scene
// change only the call log and the list of loaded scenes may be read, since the player and the
// door are gone.
class DoorActions : public inputkit::InputTest {
 protected:
  // A door at (2, 1) whose walk point is the node (2, 0).
  charkit::SpyHotspot* add_door(bool walk_to_use) {
    charkit::SpyHotspot* d = add_hotspot("door", {2, 1, 0}, {2, 0, 0}, {2, 1, 0});
    d->is_door = true;
    d->walk_to_use = walk_to_use;
    d->door_destination = "town_alley";
    d->door_start_step_name = "sp_alley";
    d->door_fade = false;
    add_destination("town_alley");
    return d;
  }
  bool left() const { return !scenes_loaded->empty(); }
  // Runs frames until the scene has changed (the test's objects are gone then).
  void until_left() {
    until([&] { return left(); }, 400);
  }
};

// Without a walk, the whole exit is prepared inside the tap: input is blocked, the spawn step and
// destination are stored and the selection is dropped. Only the scene change itself needs frames.
TEST_F(DoorActions, DoorWithoutWalkLeavesOnTheFirstTap) {
  build();
  charkit::SpyHotspot* door = add_door(false);
  testkit::tap_world(run(), {2, 1});
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(game::root::state().player_spawn, "sp_alley");
  EXPECT_EQ(calls.count("door.use_door"), 1);
  EXPECT_FALSE(player->script_obj_selected);
  EXPECT_EQ(player->buffered_action, "none");
  EXPECT_EQ(player->buffered_destination, "town_alley");
  EXPECT_FALSE(player->buffered_fade);
  // Angles count counter-clockwise from straight up. For a player at the origin, the look point
  // (2, 1) lies 63.4 degrees clockwise, and 360 - 63.4 = 296.6 rounds to 297.
  EXPECT_EQ(player->direction_angle, 297);  // facing the door's look point, whole degrees
  (void)door;
  until_left();
  EXPECT_EQ(*scenes_loaded, (std::vector<std::string>{"town_alley"}));
}

// Input stays open during the walk, so the player can still change their mind. The door is used on
// arrival, not on the tap.
TEST_F(DoorActions, DoorWithWalkWalksThereThenLeaves) {
  build();
  add_door(true);
  testkit::tap_world(run(), {2, 1});
  ASSERT_TRUE(player->path.has_value());
  EXPECT_EQ(player->path->back().Position(), (Vec3{2, 0, 0}));
  EXPECT_FALSE(game::root::Input_blocked());
  EXPECT_EQ(calls.count("door.use_door"), 0);
  until_left();
  EXPECT_EQ(calls.count("door.use_door"), 1);
}

TEST_F(DoorActions, SecondTapOnTheDoorLeavesAtOnce) {
  build();
  add_door(true);
  testkit::tap_world(run(), {2, 1});
  // A few frames put the second tap in the middle of the walk, before the door could be used by
  // arriving.
  frames(2);
  testkit::tap_world(run(), {2, 1});
  EXPECT_EQ(calls.count("door.use_door"), 1);
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_FALSE(player->path.has_value());  // the walk stops: it cannot arrive and leave again
  until_left();
  EXPECT_EQ(calls.count("door.use_door"), 1);
}

TEST_F(DoorActions, FloorTapDuringTheWalkCancelsTheDoor) {
  build();
  add_door(true);
  testkit::tap_world(run(), {2, 1});
  testkit::tap_world(run(), {-1, -1});
  EXPECT_FALSE(player->script_obj_selected);
  // Runs on after the cancelling tap, so a door that was still pending would have time to fire.
  frames(120);
  EXPECT_FALSE(left());
  EXPECT_EQ(calls.count("door.use_door"), 0);
}

// Blocking starts with the tap instead of at the door. The later floor tap must therefore change
// neither the path nor the selected door.
TEST_F(DoorActions, DoorThatCannotBeSkippedBlocksInputForTheWalk) {
  build();
  charkit::SpyHotspot* door = add_door(true);
  door->door_cant_skip = true;
  testkit::tap_world(run(), {2, 1});
  EXPECT_TRUE(game::root::Input_blocked());
  testkit::tap_world(run(), {-1, -1});  // reaches only the catcher, which skips nothing
  EXPECT_EQ(player->path->back().Position(), (Vec3{2, 0, 0}));
  EXPECT_EQ(player->script_obj_selected.get(), door);
  until_left();
  EXPECT_EQ(calls.count("door.use_door"), 1);
}

TEST_F(DoorActions, ItemReleasedOnADoorIsAFloorTap) {
  build();
  charkit::SpyHotspot* door = add_door(true);
  (void)door;
  catcher->player_click();  // what the door hands on while an item is held
  EXPECT_TRUE(player->path.has_value());
  EXPECT_FALSE(player->script_obj_selected);
}

TEST_F(DoorActions, ExitRouteIsWalkedBeforeLeaving) {
  build();
  charkit::SpyHotspot* door = add_door(true);
  // Two by five nodes, 0.5 apart from (2, 0), reach up to (2.5, 2), which is the exit point. The
  // grid begins at the door's walk point, so the player can change over to it there.
  game::NodeGrid* route = testgrid::make_grid(run(), {2, 5, 0.5f, {2, 0}}, "exit_route");
  platform::Object* out = run().create_object("exit_point");
  out->set_position({2.5f, 2, 0});
  door->exit_route = route;
  door->exit_route_position = out;
  testkit::tap_world(run(), {2, 1});
  // Reaching the walk point swaps the player's path finder for the route instead of using the
  // door. Input is blocked from here on, and the door is used only at the end of this second walk.
  until([&] { return player->PathFinder.get() == route; }, 200);
  EXPECT_TRUE(player->can_exit_door);
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(player->path->back().Position(), (Vec3{2.5f, 2, 0}));
  EXPECT_EQ(calls.count("door.use_door"), 0);
  until_left();
  EXPECT_EQ(calls.count("door.use_door"), 1);
}

class DoorCutscenes : public DoorActions {};

// The door is still used once, but the scene change is left to the director, so the player stays
// in the scene with the door selected. A second tap followed by a possible arrival must not start
// the director twice.
TEST_F(DoorCutscenes, ExitDirectorTakesOverOnceAndTheSceneWaitsForIt) {
  build();
  charkit::SpyHotspot* door = add_door(true);
  auto* director = run().create_object("exit_scene")->add_component<charkit::SpyDirector>();
  director->calls = &calls;
  director->step_indx = 2;
  door->exit_director = director;
  testkit::tap_world(run(), {2, 1});
  frames(2);
  testkit::tap_world(run(), {2, 1});  // second tap, then the walk would have arrived
  frames(120);
  EXPECT_EQ(calls.count("director.check_script 2"), 1);
  EXPECT_EQ(calls.count("door.use_door"), 1);
  EXPECT_FALSE(left());
  EXPECT_EQ(player->script_obj_selected.get(), door);  // the director changes scene later
  // Stands in for the director's last step: the destination stored when the door was used is still
  // there to be loaded.
  player->change_scene();
  until_left();
  EXPECT_EQ(*scenes_loaded, (std::vector<std::string>{"town_alley"}));
}

// The chest's walk point (-1.5, 1) lies below its look point (-1.5, 1.5), so a test can tell where
// the player goes from where they face.
class VerbActions : public inputkit::InputTest {
 protected:
  charkit::SpyHotspot* chest = nullptr;
  charkit::SpyMenu* menu = nullptr;
  void SetUp() override {
    build();
    chest = add_hotspot("chest", {-1.5f, 1.5f, 0}, {-1.5f, 1, 0}, {-1.5f, 1.5f, 0});
    menu = run().create_object("verb_menu")->add_component<charkit::SpyMenu>();
    menu->calls = &calls;
    player->verb_menu_instance = menu;
  }
};

// Selecting the hotspot only opens the menu. The action stays "none" until a verb is chosen.
TEST_F(VerbActions, TapOnAHotspotStopsTheWalkAndOpensTheMenu) {
  player->walk_to(Vec3{2, 2, 0}, false);
  testkit::tap_world(run(), {-1.5f, 1.5f});
  EXPECT_FALSE(player->path.has_value());
  EXPECT_EQ(player->script_obj_selected.get(), chest);
  EXPECT_EQ(player->buffered_action, "none");
  EXPECT_EQ(calls.count("menu.show"), 1);
  player->hide_verb_coin();
  EXPECT_EQ(calls.count("menu.hide"), 1);
}

TEST_F(VerbActions, VerbsWalkOrActByTheHotspotsFlags) {
  struct Case {
    const char* verb;
    bool walks;
  };
  chest->walk_to_use = true;
  chest->walk_to_look = false;
  chest->walk_to_talk = true;
  for (const Case& c : {Case{"grab", true}, Case{"look", false}, Case{"talk", true}}) {
    // Each verb starts from the same place, because a walking case leaves the player at the chest.
    player->object().set_position({1, -1, 0});
    player->walk_to(Vec3{2, -2, 0}, false);
    player->select_interactable_object(chest);
    // Selecting the chest has just stopped the first walk. A new one is started so that the verb
    // itself has to replace or stop it.
    player->walk_to(Vec3{2, -2, 0}, false);
    player->verb_coin_action(c.verb);
    EXPECT_EQ(player->buffered_action, c.verb);
    std::string acted = std::string("chest.choose_action ") + c.verb;
    if (c.walks) {
      EXPECT_EQ(player->path->back().Position(), (Vec3{-1.5f, 1, 0})) << c.verb;
      EXPECT_EQ(calls.count(acted), 0);
      until([&] { return calls.count(acted) == 1; }, 300);
    } else {
      EXPECT_FALSE(player->path.has_value()) << c.verb;
      EXPECT_EQ(calls.count(acted), 1);
      // From (1, -1) to the look point (-1.5, 1.5) is 2.5 left and 2.5 up, which is 45 degrees
      // from straight up.
      EXPECT_EQ(player->direction_angle, 45);  // faces the look point up and to the left
    }
    EXPECT_EQ(chest->last_actor.get(), player);
  }
}

// The verb is kept as the pending action, but neither a walk nor a hotspot call follows; the one
// logged call comes from the selection.
TEST_F(VerbActions, UnknownVerbIsStoredOnly) {
  calls.list.clear();
  player->select_interactable_object(chest);
  player->verb_coin_action("foo");
  EXPECT_EQ(player->buffered_action, "foo");
  frames(5);
  EXPECT_EQ(calls.list, (std::vector<std::string>{"menu.show"}));
}

// A refused item stays in hand and its walk can be cancelled by a floor tap. An accepted one
// leaves the hand at once and blocks input, so the walk to the chest cannot be broken off halfway.
TEST_F(VerbActions, UsedItemBlocksInputWhileARefusedOneDoesNot) {
  inventory->item_selected = "rope";
  player->check_walk_to_dont_use_item(chest);
  EXPECT_EQ(player->buffered_action, "cant_use_item");
  EXPECT_FALSE(game::root::Input_blocked());
  EXPECT_EQ(inventory->item_selected, "rope");
  testkit::tap_world(run(), {2, -1});  // a floor tap cancels the refusal
  frames(200);
  EXPECT_EQ(calls.count("chest.choose_action cant_use_item"), 0);

  player->check_walk_to_use_item(chest);
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_EQ(player->buffered_action, "use_item");
  until([&] { return calls.count("chest.choose_action use_item") == 1; }, 300);
}

// Only "grab" reaches the plain use handlers. Both item actions go to the item handlers, and with
// "none" the completion does nothing while the end still reaches end_use_item_action.
TEST_F(VerbActions, UseAnimationEventsReachTheHotspotByThePendingVerb) {
  struct Case {
    const char* action;
    const char* on_complete;  // "" = nothing
    const char* on_end;
  };
  for (const Case& c :
       {Case{"none", "", "chest.end_use_item_action"},
        Case{"grab", "chest.complete_use_action", "chest.end_use_action"},
        Case{"use_item", "chest.complete_use_item_action", "chest.end_use_item_action"},
        Case{"cant_use_item", "chest.complete_use_item_action", "chest.end_use_item_action"}}) {
    calls.list.clear();
    // Selection and action are set afresh for every case, so none depends on what the previous
    // animation's end left behind.
    player->script_obj_selected = chest;
    player->buffered_action = c.action;
    player->complete_use_animation();
    player->end_use_animation();
    std::vector<std::string> expected;
    if (*c.on_complete) expected.push_back(c.on_complete);
    expected.push_back(c.on_end);
    EXPECT_EQ(calls.list, expected) << c.action;
  }
  calls.list.clear();
  // Animation events can arrive after the selection is gone, so all four entry points must do
  // nothing without a hotspot.
  player->script_obj_selected = nullptr;
  player->complete_use_animation();
  player->end_use_animation();
  player->exit_door();
  player->animate_object_action();
  EXPECT_TRUE(calls.list.empty());
}

// Scripts need no tap and no verb menu. Looking and a door without a walk both reach the hotspot
// within the call, before a frame has run.
TEST_F(VerbActions, ScriptsActAsThePlayerWould) {
  player->ai_action("look", chest);
  EXPECT_EQ(calls.count("chest.choose_action look"), 1);
  charkit::SpyHotspot* gate = add_hotspot("gate", {2, 1, 0}, {2, 0, 0}, {2, 1, 0});
  gate->is_door = true;
  gate->walk_to_use = false;
  gate->door_destination = "none";
  player->ai_door(gate);
  EXPECT_EQ(calls.count("gate.use_door"), 1);
}

}  // namespace
