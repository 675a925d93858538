// The crypt by taps: the first entry, the cafe that wakes the walrus and the
// explosion that brings the player back, Foxy's potion, and the talk that ends
// the chapter, from the crypt through the graveyard, the tavern front, the
// castle front, the hall and the bedroom to the second interlude's card.
#include <gmock/gmock.h>

#include "chapter2_rooms.h"
#include "engine/sound/music_manager.h"

namespace chapter2rooms {
namespace {

using game::root;

// Plays the crypt in the shipped game, first the waking of the walrus and the mending of the leg,
// then the unattended run to the title card. The two tests join through recorded events: what the
// first checks as results, such as "walawake" and "mangfixedleg", the second records beforehand,
// so either can run alone. Spoken lines gather in one list across scene changes, and the order
// checks read that list afterwards.
class CryptFlow : public Chapter2Rooms {};

TEST_F(CryptFlow, TheCafeWakesTheWalrusAndThePotionMendsTheLeg) {
  record({"act2", "cidescapesbase"});
  for (const char* item : {"cafe_muerte", "purple_lizz_tail", "bowl_of_salt", "fly_hair"})
    give(item);
  go("cript", "step_position_cript");
  EXPECT_TRUE(root::get_event("cidknowromerocript")) << "the first entry";
  idle();
  EXPECT_TRUE(heard_in_order(series("hunters_cript_", 1, 30)));
  EXPECT_FALSE(object("walrus")->active_self());

  // The object tapped is "walrus_alt", the sleeping one; once he is awake it is hidden and
  // "walrus" shows instead.
  use_on("cafe_muerte", "walrus_alt");
  // The graveyard has to be seen first: the crypt is still the active scene here, so waiting for
  // "cript" alone would succeed at once.
  ASSERT_TRUE(until([&] { return scene() == "graveyard"; }, 6000));
  frames(2);
  EXPECT_TRUE(root::get_event("walawake"));
  EXPECT_TRUE(root::get_event("graveyard_cafe_ligths"));
  ASSERT_TRUE(until([&] { return scene() == "cript"; }, 6000)) << "the explosion leads back";
  idle();
  EXPECT_TRUE(heard_in_order(series("walrus_alt_item_cafe_", 1, 9)));
  EXPECT_TRUE(object("walrus")->active_self());
  EXPECT_FALSE(object("walrus_alt")->active_self());
  EXPECT_NEAR(player()->object().position().x, 0, 0.6f) << "at the explosion's spawn point";

  for (const char* item : {"purple_lizz_tail", "bowl_of_salt"}) {
    use_on(item, "foxy_alt");
    idle();
    EXPECT_FALSE(game::root::Input_blocked());
  }
  // Forgets the lines so far, so that the twelve keys below can be matched only by what the fly
  // hair sets off.
  voiced.clear();
  use_on("fly_hair", "foxy_alt");
  idle();
  EXPECT_TRUE(root::get_event("mangfixedleg"));
  EXPECT_TRUE(heard_in_order(series("foxy_fhair_", 1, 3) + series("foxy_pot_ready_", 1, 9)));
  EXPECT_FALSE(g().current_cutscene_director);
  ASSERT_TRUE(verb("moongose", "look"));
  idle();
  EXPECT_EQ(voiced.back(), "mong_cript_exam_b") << "standing: his outline and look changed";
}

TEST_F(CryptFlow, TheTalkWithFoxyEndsTheChapterAtTheInterludesCard) {
  record({"act2", "cidescapesbase", "cidknowromerocript", "walawake", "graveyard_cafe_ligths",
          "mangfixedleg", "chestgrave", "pig_goes_away_graveyard"});
  go("cript", "step_position_cript");
  idle();
  ASSERT_TRUE(verb("moongose", "talk")) << "he passes the talk to Foxy";
  ASSERT_TRUE(until([&] { return scene() == "graveyard"; }, 20000));
  EXPECT_TRUE(root::get_event("ch2_end_movie"));
  EXPECT_TRUE(heard_in_order(series("rom_cript_ready_", 1, 8) + series("rom_grave_", 1, 4)));
  ASSERT_TRUE(game::music_manager::Current_music());
  EXPECT_EQ(game::music_manager::Current_music()->path, "music_basement");
  EXPECT_TRUE(object("foxy_graveyard")->active_self());
  EXPECT_FALSE(object("ch2_graveyard/act2/giant_veg_monst")->active_self());
  // Nothing is tapped from here on; the scenes must follow one another by themselves, in this
  // order.
  for (const char* next :
       {"town_front_tabern", "cid_castle_front", "cid_hall", "cid_bedroom_vigo"}) {
    SCOPED_TRACE(next);
    ASSERT_TRUE(until([&] { return scene() == next; }, 30000));
    EXPECT_EQ(game::music_manager::Current_music()->path, "music_basement")
        << "kept until the bedroom chooses again";
  }
  ASSERT_TRUE(until([&] { return scene() == "part5_title"; }, 60000));
  EXPECT_TRUE(heard_in_order(
      strings{"rom_were_1", "rom_were_2", "rom_were_3", "rom_were_4", "rom_were_6", "rom_were_7"} +
      series("rom_front_castle_", 1, 3) + strings{"rom_front_castle_6"} +
      series("cid_bed_vigo_", 1, 6) + series("cid_bed_vigo_", 8, 31)));
  // The order check lets other lines come between its keys, so it would pass with the seventh
  // spoken between six and eight; its absence needs a check of its own.
  EXPECT_THAT(voiced, ::testing::Not(::testing::Contains("cid_bed_vigo_7")));
  EXPECT_FALSE(g().prevent_music_change);
}

}  // namespace
}  // namespace chapter2rooms
