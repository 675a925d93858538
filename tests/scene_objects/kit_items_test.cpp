// How hotspots answer items (refusal tables, the first acceptable of several
// items, ingredient sets) and the scene-start and per-frame helpers (showing
// by events, facing the player, the scripted grab).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/saves/Inventory_item.h"
#include "scene_objects/kit/event_visibility.h"
#include "scene_objects/kit/face_player.h"
#include "scene_objects/kit/item_answers.h"
#include "scene_objects/kit/scripted_grab.h"
#include "support/game_fixture.h"

namespace {

using game::root;

// The inventory and the hotspot are recording doubles, so the tests can call the kit's helpers
// directly and inspect what they left in the game state.
class KitTest : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    // Frames of 0.1 s keep the timed tests short, and their checks stay clear of the moment an
    // action falls due.
    run().set_frame_time(0.1f);
    add_input_controller();
    inventory = add<testkit::RecordingInventory>("inventory");
    inventory->log = &calls;
    g().inventory = inventory;
    player = add_player();
    hotspot = add<testkit::RecordingHotspot>("walrus");
    hotspot->walk_to_use = false;  // the reaction starts at once, without a walk
    hotspot->current_user = player;
  }
  // Reads the queued lines rather than played ones, so no frames have to pass. The queue must be
  // cleared between rows, or earlier lines would be counted again.
  std::vector<std::string> spoken() const {
    std::vector<std::string> keys;
    for (const auto& t : game::root::state().talk_items) keys.push_back(t.dialog);
    return keys;
  }
  testkit::RecordingInventory* inventory = nullptr;
  game::Game_Character* player = nullptr;
  testkit::RecordingHotspot* hotspot = nullptr;
};

TEST_F(KitTest, RefusalTableAnswersPerItemAndFallsBack) {
  bool awake = false;
  // Rows are tried from the top, and a row with a condition is skipped while it returns false.
  // With awake false, "fish" passes over the second row and gets walrus_fish_asleep from the
  // third. If those two rows were swapped, the one without a condition would answer first every
  // time.
  game::refusal_table table({
      {{"cup", "glass"}, {"walrus_no_cup"}},
      {{"fish"}, {"walrus_fish_awake_1", "walrus_fish_awake_2"}, [&] { return awake; }},
      {{"fish"}, {"walrus_fish_asleep"}},
  });
  struct Case {
    const char* item;
    bool awake;
    std::vector<std::string> lines;  // empty: the usual refusal
  } cases[] = {
      {"cup", false, {"walrus_no_cup"}},
      {"glass", true, {"walrus_no_cup"}},
      {"fish", true, {"walrus_fish_awake_1", "walrus_fish_awake_2"}},
      {"fish", false, {"walrus_fish_asleep"}},
      {"rope", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The table's condition captured this variable by reference, so assigning it here changes the
    // answer without building a new table.
    awake = c.awake;
    g().talk_items.clear();
    hotspot->last_string_item_combine = c.item;
    // For "rope" no row matches: answer returns false and queues nothing, which leaves the usual
    // refusal to the caller.
    EXPECT_EQ(table.answer(*hotspot), !c.lines.empty());
    EXPECT_EQ(spoken(), c.lines);
  }
}

TEST_F(KitTest, FirstAcceptableItemGetsOneReaction) {
  // The list accepts one cookie or two cakes. Two cakes with remove set leave 2 - 2 = 0, one cake
  // is below the amount needed and stays at 1, and the cookie stays at 1 because remove is off.
  struct Case {
    const char* selected;
    int held;  // of the selected item
    bool remove;
    const char* accepted;
    const char* action;
    int left;
  } cases[] = {
      {"cookie", 1, false, "cookie", "use_item", 1},
      {"cake", 2, true, "cake", "use_item", 0},
      {"cake", 1, true, "", "cant_use_item", 1},  // too few: refused
      {"rope", 1, false, "", "cant_use_item", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    current().inventory.clear();
    root::add_item(c.selected, c.held, false);
    inventory->item_selected = c.selected;
    hotspot->remove_combine_item = c.remove;
    // Reset so that an action left by the previous row cannot pass for this row's result.
    player->buffered_action = "none";
    const std::string accepted = game::accept_first(*hotspot, {{"cookie", 1}, {"cake", 2}});
    EXPECT_EQ(accepted, c.accepted);
    EXPECT_EQ(player->buffered_action, c.action);
    game::Inventory_item* item = root::get_item(c.selected);
    EXPECT_EQ(item ? item->quantity : 0, c.left);
    EXPECT_EQ(hotspot->last_string_item_combine, c.selected);  // kept for the refusal lines
  }
}

TEST_F(KitTest, IngredientSetCompletesWhenEveryItemWasGiven) {
  // Each item is paired with the event that marks it as given. record returns true only when an
  // item of the set is given for the first time, and the order of giving does not matter.
  game::ingredient_set potion(
      {{"leg", "potion_leg"}, {"fang", "potion_fang"}, {"moss", "potion_moss"}});
  EXPECT_FALSE(potion.record("rope"));
  EXPECT_TRUE(potion.record("leg"));
  EXPECT_FALSE(potion.record("leg"));  // given twice counts once
  EXPECT_TRUE(potion.record("moss"));
  EXPECT_TRUE(potion.given("moss"));
  EXPECT_FALSE(potion.given("fang"));
  EXPECT_FALSE(potion.complete());
  EXPECT_TRUE(potion.record("fang"));
  EXPECT_TRUE(potion.complete());
  EXPECT_TRUE(root::get_event("potion_fang"));
  // A set with no ingredients is not complete, although a plain "all were given" test over nothing
  // would say it is.
  EXPECT_FALSE(game::ingredient_set().complete());
}

TEST_F(KitTest, ShownOnlyWhileTheEventsAllow) {
  struct Case {
    std::vector<std::string> recorded;
    bool shown;
  } cases[] = {
      {{}, false},
      {{"door_open"}, true},
      {{"door_open", "chest_taken"}, false},
      {{"chest_taken"}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recorded.size());
    // Events from the row before would otherwise add up and decide this one.
    current().saved_events.clear();
    for (const auto& e : c.recorded) root::add_event(e);
    platform::Object* chest = run().create_object("chest");
    // The first list must have been recorded and the second must not. With both door_open and
    // chest_taken recorded, the chest stays hidden.
    EXPECT_EQ(game::show_only_when(*chest, {{"door_open"}, {"chest_taken"}}), c.shown);
    EXPECT_EQ(chest->active_self(), c.shown);
  }
}

TEST_F(KitTest, FacesThePlayerOnlyWhileNoTreeOrSequenceRuns) {
  platform::Object* betsy = run().create_object("betsy");
  // Betsy stands at x = 2. A player at 0 is to her left and turns the scale to -1.5; a player at 5
  // turns it back to 1.5. Only the sign changes, so her size is kept.
  betsy->set_position({2, 0, 0});
  betsy->set_local_scale({1.5f, 1.5f, 1});
  player->object().set_position({0, 0, 0});
  EXPECT_TRUE(game::face_player(*betsy));
  EXPECT_EQ(betsy->local_scale().x, -1.5f);
  player->object().set_position({5, 0, 0});
  EXPECT_TRUE(game::face_player(*betsy));
  EXPECT_EQ(betsy->local_scale().x, 1.5f);

  auto* director = add<testkit::RecordingDirector>("director");
  g().current_cutscene_director = director;
  // The player is on the left again, so a scale still at 1.5 proves that nothing was turned while
  // a director was set.
  player->object().set_position({0, 0, 0});
  EXPECT_FALSE(game::face_player(*betsy));
  EXPECT_EQ(betsy->local_scale().x, 1.5f);  // the sequence's pose stays
  g().current_cutscene_director = nullptr;
  EXPECT_TRUE(game::may_face_player());
}

TEST_F(KitTest, ScriptedGrabDropsThePendingActionAndActsAfterHalfASecond) {
  player->script_obj_selected = hotspot;
  player->buffered_action = "look";
  int given = 0;
  ASSERT_TRUE(game::player_grab_then([&] {
    ++given;
    root::add_item("wallet", 1, true);
  }));
  // The pending target and action are dropped at once, before the delay begins, so the player does
  // not go on to carry them out.
  EXPECT_FALSE(player->script_obj_selected);
  EXPECT_EQ(player->buffered_action, "none");
  // The checks at 0.35 s and 0.55 s lie on either side of the half second, and the further second
  // shows that the action does not repeat.
  seconds(0.35f);
  EXPECT_EQ(given, 0);
  seconds(0.2f);
  EXPECT_EQ(given, 1);
  EXPECT_TRUE(root::get_item("wallet"));
  seconds(1.0f);
  EXPECT_EQ(given, 1);
}

TEST_F(KitTest, GrabStartedAgainRunsOnlyTheLaterAction) {
  std::vector<std::string> done;
  game::player_grab_then([&] { done.push_back("first"); });
  // The first action would be due at 0.5 s and the second at 0.25 + 0.5 = 0.75 s. At 0.6 s nothing
  // may have run, which shows the first was dropped, and at 0.8 s only the second has.
  seconds(0.25f);
  game::player_grab_then([&] { done.push_back("second"); });
  seconds(0.35f);
  EXPECT_TRUE(done.empty());
  seconds(0.2f);
  EXPECT_EQ(done, (std::vector<std::string>{"second"}));
}

}  // namespace
