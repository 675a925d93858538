// Chapter two's puzzles in town by taps, in stand-ins of the town and castle
// scenes made of the chapter's templates: each hotspot the chain needs shows,
// carries its name, is reached on the floor and does its part.
#include <gmock/gmock.h>

#include "chapter2_rooms.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace chapter2rooms {
namespace {

using game::root;
using ::testing::Contains;

// Plays the town's puzzles one scene or chain at a time, using items, choosing rows of talks and
// then reading the inventory, the events and the spoken lines. A test records or gives what
// earlier puzzles would have left behind, and does so before it enters the scene, so the tests do
// not depend on one another. Most steps end with a wait until the game is ready for the player
// again, because results such as a handed over item are read only after the lines and animations
// have run. The helpers here read a hotspot's name and prove that a spot on the floor can be
// reached.
class TownFlow : public Chapter2Rooms {
 protected:
  // The label the hotspot shows, as the player reads it.
  std::string label(const std::string& path) {
    // The object must carry an Interactable_object, as the pointer is used without a check. The
    // name is read anew on each call because it can change within a test: the castle's demons are
    // "Weird demons" before their talk and "Jeff" after it.
    auto* h = object(path)->get_component<game::Interactable_object>();
    h->ResetMouseEnter();
    return h->Display_name();
  }
  // The player walks there by a tap on the floor, and gets there.
  void walk_to(platform::Vec2 at) {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(tap_world_reaching(at));
    idle();
    // Each axis may be off by less than about 0.6: for a target of -0.6, -4.0 the player may stand
    // between -1.2 and 0 across and between -4.6 and -3.4 down.
    EXPECT_NEAR(player()->object().position().x, at.x, 0.6f);
    EXPECT_NEAR(player()->object().position().y, at.y, 0.6f);
  }
};

TEST_F(TownFlow, TheDemonsTakeTheCardOnceTheyHaveSaidWhatTheyWant) {
  record({"act2", "cidescapesbase"});
  give("hotdog_card");
  go("cid_castle_front", "step_position_romeros");
  idle();
  EXPECT_EQ(label("ch2_castle_front/weird_demons"), "Weird demons");
  // Offered too early on purpose: the card must be refused and kept, and the same use must work
  // after the talk has recorded what the demons want.
  use_on("hotdog_card", "ch2_castle_front/weird_demons");
  idle();
  EXPECT_EQ(voiced.back(), "cid_demons_hotdcard_no");
  EXPECT_EQ(held("hotdog_card"), 1);
  // The refusal leaves the card selected, so it is put back before the hotspot's verbs are used.
  deselect();
  ASSERT_TRUE(verb("ch2_castle_front/weird_demons", "talk"));
  ASSERT_TRUE(choose("tdemonsfc_b_1"));
  ASSERT_TRUE(choose("tdemonsfc_exit_1"));
  idle();
  EXPECT_TRUE(heard_in_order(series("tdemonsfc_intro_", 1, 9) + series("tdemonsfc_b_", 1, 14)));
  EXPECT_TRUE(root::get_event("cid3demnames"));
  EXPECT_TRUE(root::get_event("cidgstuff"));
  EXPECT_EQ(label("ch2_castle_front/weird_demons"), "Jeff") << "their own name now";
  use_on("hotdog_card", "ch2_castle_front/weird_demons");
  idle();
  EXPECT_TRUE(root::get_event("cidhotdogdemons"));
  EXPECT_EQ(held("hotdog_card"), 0);
  EXPECT_TRUE(heard_in_order(series("cid_demons_hotdcard_", 1, 7)));
  // Checked before the walk below, which needs the floor this area had blocked.
  EXPECT_FALSE(
      object("ch2_castle_front/weird_demons/hole")->get_component<game::HoleNodeGrid>()->active);
  EXPECT_FALSE(game::root::Input_blocked());
  walk_to({-0.6f, -4.0f});  // by the mushrooms, free now
}

TEST_F(TownFlow, TheAlleysCubesBreadAndEatingDemons) {
  // The last event is what the castle front test ends with; here it is simply recorded, so the
  // alley can be played alone.
  record({"act2", "cidescapesbase", "cidhotdogdemons"});
  go("town_alley", "none");
  idle();
  EXPECT_EQ(label("ch2_town_alley/sugar_cubes"), "Sugar cubes");
  ASSERT_TRUE(verb("ch2_town_alley/sugar_cubes", "grab"));
  idle();
  // The item's name differs from the hotspot's: "sugar_cubes" is tapped, "town_alley_sugar_cubes"
  // is held, and the latter is what the dice table takes.
  EXPECT_EQ(held("town_alley_sugar_cubes"), 1);
  EXPECT_TRUE(heard_in_order(series("town_alley_sugar_cubes_grab_", 1, 4)));
  EXPECT_TRUE(object("ch2_town_alley/sugar_cubes")->active_self()) << "more for later";
  ASSERT_TRUE(verb("ch2_town_alley/act2/piece_of_bread", "grab"));
  idle();
  EXPECT_EQ(held("piece_of_bread"), 1);
  EXPECT_EQ(label("ch2_town_alley/act2/hotdog_jessy"), "Jessy");
  ASSERT_TRUE(verb("ch2_town_alley/act2/hotdog_jessy", "talk"));
  idle();
  EXPECT_TRUE(heard_in_order(series("demons_notalk_", 1, 9)));
}

TEST_F(TownFlow, TheDiceGameTheMoneyAndTheCafe) {
  record({"act2", "cidescapesbase", "cidknowromerocript"});
  give("sausage");
  go("tabern", "none");
  idle();
  // A lost game first, then the sugar cubes win it.
  use_on("sausage", "ch2_tabern/act2/dom");
  idle();
  EXPECT_EQ(held("dice"), 1);
  EXPECT_TRUE(root::get_event("diceshortevent"));
  EXPECT_TRUE(object("ch2_tabern/act2/dice_table")->active_self());
  use_on("dice", "ch2_tabern/act2/dice_table");
  idle();
  EXPECT_TRUE(heard_in_order(series("gamblers_dice_", 1, 3)));
  EXPECT_FALSE(object("ch2_tabern/act2/dice_table")->active_self());
  // The first sausage went as the stake of the lost game, so a second is needed to play again.
  give("sausage");
  give("town_alley_sugar_cubes");
  // This time the stake goes to Frank, where the first game began with Dom; either gambler can
  // start one.
  use_on("sausage", "ch2_tabern/act2/frank");
  idle();
  // The cubes go on the table in place of the dice that lost the first game.
  use_on("town_alley_sugar_cubes", "ch2_tabern/act2/dice_table");
  idle();
  EXPECT_TRUE(root::get_event("cidwindice"));
  EXPECT_EQ(held("lot_of_money"), 1) << "the gold picked up";
  // Two sausages were given and two staked, and the win returns one. A count of 2 would mean that
  // a stake was not taken or that the lost one came back too.
  EXPECT_EQ(held("sausage"), 1) << "the stake back";
  EXPECT_EQ(held("dice"), 0);
  EXPECT_FALSE(object("ch2_tabern/act2/frank")->active_self());

  EXPECT_EQ(label("ch2_tabern/giovanny"), "Giovanny");
  use_on("lot_of_money", "ch2_tabern/giovanny");
  idle();
  EXPECT_EQ(held("few_gold_coins"), 1);
  EXPECT_TRUE(root::get_event("cidpaygio"));
  ASSERT_TRUE(verb("ch2_tabern/giovanny", "talk"));
  // The row "giovact2_c_1" is tapped twice because two branches lie under it, c1 and then c2, and
  // the talk comes back to it after the first. The last row, "diag_gioch1_e_1", is the same one
  // that ends his talk in chapter one.
  ASSERT_TRUE(choose("giovact2_d_1"));
  ASSERT_TRUE(choose("giovact2_c_1"));
  ASSERT_TRUE(choose("giovact2_c1_1"));
  ASSERT_TRUE(choose("giovact2_c1f_1"));
  ASSERT_TRUE(choose("giovact2_c_1"));
  ASSERT_TRUE(choose("giovact2_c2_1"));
  ASSERT_TRUE(choose("giovact2_c2c_1"));
  ASSERT_TRUE(choose("diag_gioch1_e_1"));
  idle();
  EXPECT_TRUE(root::get_event("cidknowcafe"));
  EXPECT_EQ(held("bowl_of_salt"), 1);
  EXPECT_EQ(held("glas_fernet"), 1);
  // Four ingredients handed over one by one, with a wait after each so that his answer is over
  // before the inventory is opened again. The finished coffee is looked for only after the fourth.
  for (const char* item : {"piranha_scales", "anti_guil_pills", "tomatoe", "paper_boat"}) {
    give(item);
    use_on(item, "ch2_tabern/giovanny");
    idle();
  }
  EXPECT_TRUE(root::get_event("cidcompcafe"));
  EXPECT_EQ(held("cafe_muerte"), 1);
  EXPECT_TRUE(heard_in_order(series("giovact2_cafecomplete_", 1, 6)));
}

TEST_F(TownFlow, DomingoTheScalesAndJacksBoneAndTail) {
  record({"act2", "cidescapesbase"});
  give("bone");
  go("town_front_tabern", "none");
  idle();
  EXPECT_EQ(label("ch2_town_front_tabern/something_fishy"), "Something fishy");
  ASSERT_TRUE(verb("ch2_town_front_tabern/something_fishy", "talk"));
  idle();
  EXPECT_EQ(held("piranha_scales"), 1);
  EXPECT_TRUE(root::get_event("domingooutriver"));
  EXPECT_EQ(label("ch2_town_front_tabern/something_fishy"), "Domingo");
  // One use of the bone does two things: it satisfies the werewolf and brings out the lizard's
  // tail, which is grabbed next.
  use_on("bone", "ch2_town_front_tabern/werewolf");
  idle();
  EXPECT_TRUE(root::get_event("cidnoneedbones"));
  EXPECT_TRUE(root::get_event("green_lizard_appear"));
  EXPECT_EQ(held("bone"), 0);
  EXPECT_TRUE(heard_in_order(series("were_bone_", 1, 5) + series("were_bone2_", 1, 4)));
  ASSERT_TRUE(verb("ch2_town_front_tabern/lizard_tail", "grab"));
  idle();
  EXPECT_EQ(held("green_lizard_tail"), 1);
  // A later visit: the tail, taken, does not come back.
  go("town_front_tabern", "none");
  idle();
  EXPECT_FALSE(object("ch2_town_front_tabern/lizard_tail")->active_self());
}

TEST_F(TownFlow, BetsyMrRodriguezAndThePigsStrike) {
  record({"act2", "cidescapesbase", "cidknowromerocript"});
  give("mushroom_spores");
  go("graveyard", "none");
  idle();
  EXPECT_EQ(label("ch2_graveyard/act2/ugly_fly"), "Ugly fly");
  // The spores come before the grab: the test takes her hair only once "flyinlove" is recorded.
  use_on("mushroom_spores", "ch2_graveyard/act2/ugly_fly");
  idle();
  EXPECT_TRUE(root::get_event("flyinlove"));
  ASSERT_TRUE(verb("ch2_graveyard/act2/ugly_fly", "grab"));
  idle();
  EXPECT_EQ(held("fly_hair"), 1);
  ASSERT_TRUE(verb("ch2_graveyard/act2/ugly_fly", "talk"));
  ASSERT_TRUE(choose("betsy_cr_1"));
  ASSERT_TRUE(choose("betsy_exit_1"));
  idle();
  EXPECT_EQ(held("worm_sufle"), 1) << "her give clip hands it over";

  ASSERT_TRUE(verb("ch2_graveyard/act2/giant_veg_monst", "talk"));
  ASSERT_TRUE(choose("veggym_c_1"));
  ASSERT_TRUE(choose("veggym_c3_1"));
  ASSERT_TRUE(choose("veggym_exit_1"));
  idle();
  EXPECT_EQ(held("tomatoe"), 1);
  EXPECT_TRUE(root::get_event("vm_give_tomato"));

  // Only two dishes are given, since the third, the "worm_sufle", was just earned from Betsy.
  for (const char* dish : {"tongue_sandwitch", "glas_fernet"}) give(dish);
  EXPECT_EQ(label("ch2_graveyard/pig_stairs"), "Stairs");
  ASSERT_TRUE(tap("ch2_graveyard/pig_stairs"));
  ASSERT_TRUE(until([&] { return scene() == "graveyard_bottom"; }, 2000));
  idle();
  ASSERT_TRUE(verb("giant_pig", "talk"));
  ASSERT_TRUE(choose("pigleton_b_1"));
  ASSERT_TRUE(choose("pigleton_b1_1"));
  ASSERT_TRUE(choose("pigleton_exit_1"));
  idle();
  for (const char* dish : {"worm_sufle", "tongue_sandwitch", "glas_fernet"}) {
    use_on(dish, "giant_pig");
    // No wait after the last dish: it sets off the scene in which the pig leaves, and the wait for
    // the graveyard below follows that change itself.
    if (std::string(dish) != "glas_fernet") idle();
  }
  ASSERT_TRUE(until([&] { return scene() == "graveyard"; }, 30000)) << "he carries the chest up";
  // Read on arrival, before the wait, while the pig's own departure is looked for after it, when
  // the scene upstairs has played out.
  EXPECT_TRUE(root::get_event("chestgrave"));
  idle();
  EXPECT_TRUE(root::get_event("pig_goes_away_graveyard"));
  EXPECT_TRUE(object("ch2_graveyard/demon_chest")->active_self());
  EXPECT_FALSE(game::root::Input_blocked());
  // Goes back down to see that the hidden pig is a lasting result and not just the end of a
  // cutscene.
  go("graveyard_bottom", "step_position_graveyard_bottom");
  frames(5);
  EXPECT_FALSE(object("giant_pig")->active_self()) << "gone with the chest";
}

TEST_F(TownFlow, TheMayorsPillsTheGrelksTongueAndTheInk) {
  give("green_lizard_tail");
  go("mayor_office", "step_position_office");
  idle();
  EXPECT_FALSE(g().current_cutscene_director) << "no one throws the player out now";
  // The pills must be hidden first, or finding them after the talk would prove nothing about the
  // confession.
  EXPECT_FALSE(object("ch2_mayor_office/act2/pills")->active_self());
  ASSERT_TRUE(verb("mayor", "talk"));
  ASSERT_TRUE(choose("mayor_d_1"));
  ASSERT_TRUE(choose("mayor_exit_1"));
  idle();
  EXPECT_TRUE(heard_in_order(series("mayor_d_", 1, 18)));
  EXPECT_TRUE(object("ch2_mayor_office/act2/pills")->active_self()) << "his confession's beat";
  EXPECT_EQ(label("ch2_mayor_office/act2/pills"), "Anti-guilt pills");
  ASSERT_TRUE(verb("ch2_mayor_office/act2/pills", "grab"));
  idle();
  EXPECT_EQ(held("anti_guil_pills"), 1);

  ASSERT_TRUE(verb("grelk_head", "grab"));
  idle();
  EXPECT_EQ(held("grelk_tongue"), 1);
  EXPECT_EQ(voiced.back(), "grelk_tongue_grab");
  ASSERT_TRUE(verb("grelk_head", "look"));
  idle();
  EXPECT_EQ(voiced.back(), "grelk_head_exam_notongue_3") << "the head stays, without its tongue";
  // The head can still be tapped after the tongue is gone, so a second grab is tried; the count
  // must stay at 1 and not reach 2.
  ASSERT_TRUE(verb("grelk_head", "grab"));
  idle();
  EXPECT_EQ(held("grelk_tongue"), 1) << "one tongue only";

  // Tried by hand while the green tail is already in the inventory: carrying it must not be
  // enough, it has to be used on the barrel.
  ASSERT_TRUE(verb("barrel_of_ink", "grab"));
  idle();
  EXPECT_EQ(held("purple_lizz_tail"), 0) << "ink is not taken by hand";
  use_on("green_lizard_tail", "barrel_of_ink");
  idle();
  // The tail is exchanged, not copied: the green one goes from 1 to 0 as the purple one goes from
  // 0 to 1.
  EXPECT_EQ(held("green_lizard_tail"), 0);
  EXPECT_EQ(held("purple_lizz_tail"), 1);
  EXPECT_EQ(voiced.back(), "barrel_of_ink_lizz_tail");
  EXPECT_TRUE(object("barrel_of_ink")->active_self());

  // A later visit: the pills, taken, stay taken.
  go("mayor_office", "step_position_office");
  idle();
  EXPECT_FALSE(object("ch2_mayor_office/act2/pills")->active_self());
}

// Giovani in chapter I, from that chapter's start save: his own rows only.
class ChapterOneTavern : public TownFlow {
 protected:
  // Calls the kit's SetUp directly and passes over the one of Chapter2Rooms, which would record
  // the events of chapter two's start save. Recording only adds events, so they could not be taken
  // out again by loading chapter one's save afterwards.
  void SetUp() override {
    testkit::StoryKitTest::SetUp();
    record_save("chapter1.gd");
  }
};

TEST_F(ChapterOneTavern, GiovaniOffersChapterOnesRowsAndLetsThePlayerGo) {
  // Makes sure that the start save really is from before the second act; with "act2" recorded the
  // checks below would not be about chapter one.
  ASSERT_FALSE(root::get_event("act2"));
  go("tabern", "step_from_front");
  idle();
  EXPECT_EQ(label("ch2_tabern/giovanny"), "Giovanny");
  ASSERT_TRUE(verb("ch2_tabern/giovanny", "talk"));
  // Exactly these five rows, in whatever order: a missing one fails, and so does an extra one such
  // as "giovact2_d_1" from the second chapter.
  EXPECT_THAT(shown(), ::testing::UnorderedElementsAre("diag_gioch1_a_1", "diag_gioch1_b_1",
                                                       "diag_gioch1_c_1", "diag_gioch1_d_1",
                                                       "diag_gioch1_e_1"));
  ASSERT_TRUE(choose("diag_gioch1_a_1"));
  ASSERT_TRUE(choose("diag_gioch1_e_1"));
  idle();
  // The title of a chosen row is also the key of the line spoken for it, so the taps can be
  // followed in the voiced lines.
  EXPECT_TRUE(heard_in_order({"diag_gioch1_a_1", "diag_gioch1_e_1"}));
  EXPECT_FALSE(game::root::Input_blocked());
  EXPECT_FALSE(object("ch2_tabern/act2")->active_self()) << "no gamblers before the chapter";
}

TEST_F(TownFlow, BobsBoatAfterHisHorn) {
  record({"act2", "cidescapesbase"});
  go("town_square", "none");
  idle();
  EXPECT_EQ(label("ch2_town_square/sail_demon"), "Sailor demon");
  ASSERT_TRUE(verb("ch2_town_square/sail_demon", "talk"));
  ASSERT_TRUE(choose("bob_b_1"));
  ASSERT_TRUE(choose("bob_b1_1"));
  // Steps back out of the rows under "bob_b_1"; the next call can tap the exit only if that row is
  // on show.
  ASSERT_TRUE(choose("bob_nvm"));
  ASSERT_TRUE(choose("bob_exit_1"));
  idle();
  EXPECT_EQ(held("paper_boat"), 1);
  EXPECT_TRUE(root::get_event("bobgiveboat"));
  // The name has changed from "Sailor demon" in the course of the talk, so it is read again from
  // the same hotspot.
  EXPECT_EQ(label("ch2_town_square/sail_demon"), "Bob Blackeye");
}

}  // namespace
}  // namespace chapter2rooms
