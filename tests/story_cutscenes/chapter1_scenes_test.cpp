// Chapter I's story scenes played in the shipped town scenes, by taps: the
// dog's three scripts, Foxy leaving, Mrs Johnson scared, Martine's mint and
// Pedro's coat with their timings, the office kick-out on every visit before
// act 2, the chest's closing scene and the escape's monologue.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/Inventory_item.h"
#include "platform/animation/animator.h"
#include "platform/core/scene_manager.h"
#include "scene_objects/town/Interactable_dog_house_door.h"
#include "story_cutscenes/scene_entry/cutscene_cid_escapes_trap.h"
#include "story_cutscenes/scene_entry/cutscene_vigo_hall.h"
#include "support/story_kit.h"

namespace {

using game::root;
using strings = std::vector<std::string>;
using ::testing::ElementsAreArray;

// The tests drive the game through taps and then compare the keys gathered in voiced with the
// script. A failed ASSERT inside a void helper such as enter or use_on ends only that helper: the
// test goes on, so the first failure printed is the one to read.
class Chapter1Scenes : public testkit::StoryKitTest {
 protected:
  // Enters a shipped scene with these events recorded and these items held.
  void enter(const std::string& scene, const strings& events = {}, const strings& items = {},
             bool then_settle = true) {
    // Events and items go in before the change of scene, so that whatever the scene decides on
    // entering already sees them.
    for (const std::string& e : events) root::add_event(e);
    for (const std::string& i : items) give(i);
    root::change_scene(scene, true, false);
    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == scene; }, 600));
    frames(2);
    // A scene that plays by itself and then leaves is entered with then_settle false, as the chest
    // scene is; the test then waits for the next scene under its own frame limit.
    if (then_settle) settle();
  }
  // Uses an item on a hotspot by taps: the panel, the slot, its close sign, the hotspot.
  void use_on(const std::string& item, const std::string& hotspot) {
    open_inventory();
    ASSERT_TRUE(tap_slot(item));
    ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/close"));
    frames(20);
    ASSERT_TRUE(tap(hotspot));
  }
  // Runs until the game waits for the player (or the scene changes), noting
  // the lines voiced meanwhile.
  strings lines_until_free(int max_frames = 30000) {
    voiced.clear();
    // The tap that starts a sequence may not have blocked input yet. Without these frames the
    // condition below could hold at once and return no lines.
    frames(2);
    until(
        [&] {
          // All three must be clear together: a sequence may free the input between two steps
          // while its director is still set, or a line may still be playing. The result of until
          // is dropped, so running out of frames shows up only as a wrong list in the caller.
          return !root::Input_blocked() && !g().current_cutscene_director &&
                 !g().text_manager->talking;
        },
        max_frames);
    return voiced;
  }
  // The lines of the scene a walk sets off: from its start to its end.
  strings lines_of_the_scene_ahead() {
    voiced.clear();
    until([&] { return bool(g().current_cutscene_director); }, 3000);
    // Copied because lines_until_free clears voiced first; lines spoken by the time the director
    // is seen would otherwise be lost from the result.
    strings before = voiced;
    strings rest = lines_until_free();
    before.insert(before.end(), rest.begin(), rest.end());
    return before;
  }
  // Both ends are included: keys("endch1_", 14, 22) gives nine keys, endch1_14 to endch1_22. A
  // first above last gives an empty list.
  static strings keys(const std::string& stem, int first, int last) {
    strings k;
    for (int i = first; i <= last; ++i) k.push_back(stem + std::to_string(i));
    return k;
  }
  game::floating_text_manager* lines() { return g().text_manager.get(); }
  // Waits for the conversation's choices and taps the one with that title key.
  bool choose(const std::string& title) {
    // A panel that never opens returns false with no message of its own, so callers must check the
    // result.
    if (!until([&] { return panel()->object().active_self(); }, 20000)) return false;
    game::Dialog_tree* tree = g().current_dialog_tree.get();
    // The panel's order need not be the tree's: itemIndex leads from a shown line to its entry in
    // current_items. The title key is compared, not the text on screen, and empty places in the
    // panel are skipped.
    for (auto& line : panel()->itemsObject)
      if (line && tree &&
          tree->current_items[static_cast<std::size_t>(line->itemIndex)]->title == title)
        return tap(line->object());
    ADD_FAILURE() << "no choice " << title;
    return false;
  }
};

TEST_F(Chapter1Scenes, TheOpenDoorDogTurnsThePlayerBackWithACommentForEachTry) {
  enter("town_alley");
  // One set for each try within a single visit, in the order they must come. Each holds the reload
  // line once, which the trigger count after the loop relies on.
  const strings sets[] = {
      {"town_alley_ruffo_grrr", "town_alley_dog_door_trycross_1", "town_alley_ruffo_reload",
       "town_alley_dog_door_trycross_2"},
      {"town_alley_ruffo_grrr", "town_alley_ruffo_reload", "town_alley_dog_door_trycross_alt_1",
       "town_alley_dog_door_trycross_alt2_2"},
      {"town_alley_ruffo_grrr", "town_alley_ruffo_reload", "town_alley_dog_door_trycross_alt2_1",
       "town_alley_dog_door_trycross_alt2_2"},
  };
  for (const strings& set : sets) {
    ASSERT_TRUE(tap_world_reaching({4, -2.5f}));
    EXPECT_EQ(lines_of_the_scene_ahead(), set);
    EXPECT_LT(player()->object().position().x, 0.6f) << "turned back left of the line";
  }
  // The reload line is the dog's shot: no words, two seconds.
  auto* dog = object("ruffo_voice")->get_component<platform::Animator>();
  // Three tries with one reload each make at least three triggers.
  EXPECT_GE(dog->count("set_trigger", "go"), 3);
  EXPECT_FALSE(root::get_event("passdogcomment"));
  // Another visit starts again with the first set.
  enter("town_square");
  enter("town_alley");
  ASSERT_TRUE(tap_world_reaching({4, -2.5f}));
  EXPECT_EQ(lines_of_the_scene_ahead(), sets[0]);
}

TEST_F(Chapter1Scenes, LetGoTheHeldDoorAndTheDogChasesThePlayerOutOfTheAlley) {
  enter("town_alley", {}, {"cane"});
  use_on("cane", "town_alley_dog_door");
  ASSERT_TRUE(until([&] { return !root::Input_blocked(); }, 2000));
  auto* door = object("town_alley_dog_door")->get_component<game::Interactable_dog_house_door>();
  ASSERT_TRUE(door->check_col) << "held";
  // Cleared after the cane has been used, so that the shout is the only line the comparison below
  // can find.
  voiced.clear();
  ASSERT_TRUE(tap_world_reaching({-5, -3}));
  ASSERT_TRUE(until([&] { return player()->Movement_speed() == 24; }, 200)) << "he runs";
  ASSERT_TRUE(until([&] { return !voiced.empty(); }, 200));
  EXPECT_EQ(voiced, strings{"town_alley_dog_door_opens"});
  EXPECT_EQ(current_line(), "town_alley_dog_door_opens");
  // The tap that would normally skip a line; the same key must still be current two frames later.
  tap("Main Camera/click_catcher");
  frames(2);
  EXPECT_EQ(current_line(), "town_alley_dog_door_opens") << "a shout no tap cuts";
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "map_town"; }, 3000));
  EXPECT_FALSE(root::get_event("dogdoorsecured"));
}

TEST_F(Chapter1Scenes, FoxyShownTheWalletFirstStaysThenLeavesForTheRabbitsFoot) {
  enter("mayor_house", {"cidcanentermoffice"}, {"mongoose_wallet_empty", "rabitfoot"});
  use_on("mongoose_wallet_empty", "mhouse_foxy_romero");
  // The wallet is answered by two runs of keys, four and then two, six lines in all. He must still
  // be there afterwards, for the second item to be used on him.
  strings wallet = keys("foxy_item_wallet_", 1, 4);
  for (const std::string& k : keys("foxy_item_wallet_cantgo_", 1, 2)) wallet.push_back(k);
  EXPECT_EQ(lines_until_free(), wallet);
  EXPECT_TRUE(object("mhouse_foxy_romero")->active_self());
  EXPECT_FALSE(root::get_event("foxyleaves3keys"));
  use_on("rabitfoot", "mhouse_foxy_romero");
  // Four, six and three keys make thirteen lines, the last three spoken after he has gone. They
  // belong to one unbroken sequence, so a single lines_until_free gathers them.
  strings foot = keys("foxy_item_rabitf_", 1, 4);
  for (const std::string& k : keys("foxy_item_gorescue_", 1, 6)) foot.push_back(k);
  for (const std::string& k : keys("cid_lines_after_foxy_leaves_", 1, 3)) foot.push_back(k);
  EXPECT_EQ(lines_until_free(), foot);
  EXPECT_TRUE(root::get_event("foxyleaves3keys"));
  EXPECT_FALSE(object("mhouse_foxy_romero")->active_self());
  // Both items are gone once he leaves, the wallet too, though it was shown in the earlier
  // exchange.
  EXPECT_EQ(held("rabitfoot"), 0);
  EXPECT_EQ(held("mongoose_wallet_empty"), 0);
}

TEST_F(Chapter1Scenes, MrsJohnsonScaredLeavesTheAgendaOnTheFloor) {
  enter("mayor_house", {}, {"bycicle_horn"});
  // Two objects show the agenda, one on the desk and one on the floor, and exactly one is active
  // at a time. The scene swaps them, so both are checked before and after.
  EXPECT_TRUE(object("mayors_agenda_desk")->active_self());
  EXPECT_FALSE(object("mayors_agenda")->active_self());
  use_on("bycicle_horn", "mhouse_mrs_johnson");
  ASSERT_TRUE(until([&] { return current_line() == "missj_scared_1"; }, 600));
  tap("Main Camera/click_catcher");
  frames(2);
  EXPECT_EQ(current_line(), "missj_scared_1") << "her fright is not cut short";
  // The first line is missing from this list because it was voiced before lines_until_free cleared
  // the record.
  EXPECT_EQ(lines_until_free(), (strings{"missj_scared_2", "missj_scared_3", "missj_scared_4"}));
  EXPECT_TRUE(root::get_event("agendafell"));
  EXPECT_FALSE(object("mayors_agenda_desk")->active_self());
  EXPECT_TRUE(object("mayors_agenda")->active_self());
  EXPECT_EQ(held("bycicle_horn"), 0);
  EXPECT_FALSE(root::Input_blocked());
}

TEST_F(Chapter1Scenes, MartinesMintHasItsUncutBeatsAndGivesTheGlassLast) {
  enter("town_front_tabern", {"cidknowmint", "diag_martine_intro_1"}, {"toilet_paper"});
  use_on("toilet_paper", "outtab_someguy");
  ASSERT_TRUE(until([&] { return current_line() == "martine_mint_4"; }, 6000));
  const float sniff = run().time();
  tap("Main Camera/click_catcher");
  ASSERT_TRUE(until([&] { return current_line() == "martine_mint_5"; }, 200));
  EXPECT_NEAR(run().time() - sniff, 0.7f, 0.1f) << "the sniff is not cut";
  ASSERT_TRUE(until([&] { return current_line() == "martine_mint_16"; }, 20000));
  // Checked while the last line is still current, and again after the sequence, to pin down the
  // moment the glass is given.
  EXPECT_EQ(held("empty_glass"), 0) << "the glass comes after the last line";
  lines_until_free();
  EXPECT_EQ(held("empty_glass"), 1);
  EXPECT_EQ(held("toilet_paper"), 0) << "used up: her scene starts once";
  EXPECT_TRUE(root::get_event("meattoiletp"));
}

TEST_F(Chapter1Scenes, PedroTakesTheCoatAndHisInkLeavesTheStallWithHim) {
  enter("town_alley", {"dogdoorsecured", "passdogcomment", "cidknowink"}, {"old_coat"});
  EXPECT_TRUE(object("ink_sause")->active_self());
  use_on("old_coat", "town_alley_pedro");
  // At this line the ink has left the stall but is not yet held; it reaches the inventory only by
  // the end of the sequence. The two checks on clam_ink stand on either side of that gap.
  ASSERT_TRUE(until([&] { return current_line() == "pedro_item_coat_6"; }, 6000));
  EXPECT_FALSE(object("ink_sause")->active_self()) << "taken from the stall at the hand-over";
  EXPECT_EQ(held("clam_ink"), 0);
  lines_until_free();
  EXPECT_EQ(held("clam_ink"), 1);
  EXPECT_TRUE(root::get_event("cidgetsink"));
}

TEST_F(Chapter1Scenes, TheMayorThrowsThePlayerOutOnEveryVisitBeforeAct2) {
  // The second round shows that the first leaves nothing behind that stops the scene from playing
  // again.
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    voiced.clear();
    // The visit is made by hand instead of with enter, whose settling could run past the office:
    // this scene leaves it unasked. The spawn is set anew in each round.
    root::state().player_spawn = "step_position_office";
    root::change_scene("mayor_office", true, false);
    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "mayor_office"; }, 600));

    ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "mayor_house"; }, 3000));
    EXPECT_EQ(voiced, keys("mayor_kick_out_cid_movie_", 1, 4));
  }
  root::add_event("act2");
  enter("mayor_office");
  // Sixty frames give a kick-out time to begin, since the check is that nothing happens.
  frames(60);
  EXPECT_EQ(run().scenes().active_scene_name(), "mayor_office");
  EXPECT_FALSE(root::Input_blocked());
}

TEST_F(Chapter1Scenes, TheChestScenePlaysOnceWithoutItsThirteenthLine) {
  root::state().player_spawn = "step_position_cid_looks_domingo";
  voiced.clear();
  enter("mayor_house", {"act2"}, {}, false);
  ASSERT_TRUE(
      until([&] { return run().scenes().active_scene_name() == "town_front_tabern"; }, 20000));
  // Keys 1 to 12 and 14 to 22, twenty-one in all; 13 is left out on purpose, so a list running
  // straight through would fail.
  strings expected = keys("endch1_", 1, 12);
  for (const std::string& k : keys("endch1_", 14, 22)) expected.push_back(k);
  // The next scene may already have voiced lines of its own, so only as many as expected are
  // compared. The min keeps the end iterator within voiced when fewer came, and the shorter list
  // then fails the comparison.
  strings chest(voiced.begin(), voiced.begin() + std::min(voiced.size(), expected.size()));
  EXPECT_EQ(chest, expected);
  EXPECT_TRUE(root::get_event("ch1_chest_end"));
}

TEST_F(Chapter1Scenes, TheEscapeSpeaksOnlyAfterTheHookAndNeverBlocksWithoutLines) {
  struct Case {
    const char* name;
    bool hooked;
    bool lines;
    bool spoken;
  };
  // The order matters: holehooked is added by the second case and never removed, so the case
  // without it must come first.
  const Case cases[] = {
      {"before the hook", false, true, false},
      {"after the hook", true, true, true},
      {"after the hook, no lines", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.hooked) root::add_event("holehooked");
    // The case that speaks records this event; left in place, it would make the silent case after
    // it read as spoken.
    root::remove_event("cid_escapes_trap");
    // A room of the story kit with the chapter's template for the castle front.
    enter_room(
        "kit_room.json",
        [&] {
          platform::Object* front = run().scenes().instantiate("templates/chapter1/castle_front");
          auto* escape = front->find_child("step_position_cid_escape")
                             ->get_component<game::cutscene_cid_escapes_trap>();
          // With the hook in place but nothing to say, the scene must neither record its event nor
          // hold the input.
          if (!c.lines) escape->lines.clear();
        },
        std::string("escape_room_") + c.name);
    EXPECT_EQ(root::get_event("cid_escapes_trap"), c.spoken);
    EXPECT_FALSE(root::Input_blocked()) << "input is free after it, or without it";
    if (c.spoken) {
      const platform::Vec3 at =
          object("chapter1_castle_front/step_position_cid_escape")->position();
      // Only x is compared, against the marker's own position in the template, so moving the
      // marker does not break the test.
      EXPECT_NEAR(player()->object().position().x, at.x, 0.01f) << "at the trap door";
    }
  }
}

TEST_F(Chapter1Scenes, VigoAtTheDoorTalksAndTheHallFollowsWithHisTheme) {
  // An empty cid_hall gives the door scene somewhere to go while running nothing there, so the
  // music flag read at the end is as the door scene left it.
  run().scenes().register_scene("cid_hall", [](platform::Run&) {});
  root::add_event("act2");
  voiced.clear();
  root::change_scene("splash_copyright", true, false);
  // The castle front stands in: a room of the story kit with the chapter's template.
  // It is brought in at rest, then woken: its scene holds the input from its start.
  platform::Object* front = nullptr;
  enter_room(
      "kit_room.json",
      [&] {
        front = run().scenes().instantiate("templates/chapter1/castle_front");
        front->set_active(false);
      },
      "door_room_front");
  front->set_active(true);
  frames(2);
  EXPECT_TRUE(root::get_event("vigo_front_door"));
  // The choices depend on each other: each tap leads to the panel holding the next title, so the
  // order is fixed and the first one not found ends the test.
  for (const char* title :
       {"cid_vigo_front_b_1", "cid_vigo_front_d_1", "cid_vigo_front_d1_1", "cid_vigo_front_d2_1"})
    ASSERT_TRUE(choose(title)) << title;
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cid_hall"; }, 3000));
  EXPECT_TRUE(root::state().prevent_music_change) << "his theme goes on in the hall";
}

TEST_F(Chapter1Scenes, VigoInTheHallPullsTheLeverUnderThePlayer) {
  root::add_event("act2");
  platform::Animator* lever = nullptr;
  enter_room(
      "kit_room.json",
      [&] {
        platform::Object* hall = run().scenes().instantiate("templates/chapter1/hall");
        lever = run().create_object("trapdoor_lever")->add_component<platform::Animator>();
        // The scene's leaver_anim is pointed at an animator made here, during the room's set-up,
        // so that it is in place before the scene comes to the lever.
        hall->find_child("vigo_hall_scene")
            ->get_component<game::cutscene_vigo_hall>()
            ->leaver_anim = lever;
      },
      "hall_room");
  // The hall scene runs from the scene start; the room's settling waits for it
  // to change scene, to the first interlude's card.
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "part3_title"; }, 3000));
  EXPECT_TRUE(root::get_event("vigo_hall"));
  EXPECT_TRUE(root::get_event("city_fire_enabled"));
  // The five lines are not spoken in the hall: their keys wait in buffered_start_dialog when the
  // title card is reached.
  EXPECT_EQ(g().buffered_start_dialog, keys("cid_trap_intro_", 1, 5));
  // The door scene hands over with this flag true; by the end of the hall scene it must be false.
  EXPECT_FALSE(root::state().prevent_music_change);
}

}  // namespace
