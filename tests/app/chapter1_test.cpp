// Chapter I's play run by the executable from chapter I's start save: the
// three keys, the demon chest, the closing scenes, the trap and the escape
// monologue at the castle front; the side play (the held dog door let go, the
// castle's paths chapter I first makes reachable) and the failure play (the
// office, the dry ramp, Foxy shown the wallet first). And chapter II's start save, made from the
// same play run in the test's own process and written by the game's save code
// (MURKMOOR_WRITE_SAVES=1 writes it again), kept equal to what the play records.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/saves/save_file.h"
#include "in_process_play.h"
#include "input_script.h"
#include "localization/text_table_rows.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "support/card_arrival.h"
#include "support/chapter_save.h"
#include "support/play_trace.h"

namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAreArray;

// Scripts and start saves are read from the source tree, and the saves kept by these tests live
// there too, so a writing run changes files in the tree and not in the build directory.
const fs::path kSource = MURKMOOR_SOURCE_DIR;

using chapter_play::held;
using chapter_play::in_order;

using chapter_play::others_lines_said_by_the_player;

// Plays the chapter twice for the whole suite, once through the executable and once inside this
// process, and keeps both results in static fields that the tests only read. The trace shows what
// happened on the way; the in-process play yields the saves, which a trace cannot give.
class ChapterOnePlay : public ::testing::Test {
 protected:
  // Nothing is judged here. A play that fails leaves its mark in trace_.code or error_, so each
  // test asserts the one it depends on before it looks at anything else. The process id in the
  // directory name keeps test processes that run side by side apart, and clearing the directory
  // first removes what an earlier process with the same id may have left.
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("chapter1_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    trace_ = chapter_play::play(MURKMOOR_EXECUTABLE, dir_ / "exe",
                                (kSource / "content/scripts/chapter1.txt").string(),
                                (kSource / "content/saves/chapter1.gd").string());
    play_in_process();
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The play as the executable runs it, then the state it ends with saved as
  // chapter II's start: in the castle front, where the card after the trap
  // puts the player.
  static void play_in_process() {
    // The failure play starts where the main play leaves the mayor's house
    // after the first kick-out: its automatic save there.
    auto leave = [](const std::vector<app::ScriptStep>& steps) {
      // Counts only taps on the exit, because the && stops before ++exits for other steps. With
      // such taps at steps 4 and 9 the result is 9; with fewer than two it is steps.size(), one
      // past the last step. The counter lives outside the predicate and is captured by reference,
      // since find_if is free to copy the predicate.
      int exits = 0;
      auto at = std::find_if(steps.begin(), steps.end(), [&](const app::ScriptStep& s) {
        return s.kind == app::ScriptStep::Kind::tap_object && s.name == "mayor_house_exit" &&
               ++exits == 2;
      });
      return static_cast<std::size_t>(at - steps.begin());
    };
    // Puts the scene and the player's place into the game about to be saved. The place is that of
    // the "Respawn" object whose name equals player_spawn. If no object matches, the coordinates
    // already in the game stay; if several do, the last one found wins.
    auto at_the_spawn = [](platform::Run& run, game::Game& g) {
      g.pantalla_actual = run.scenes().active_scene_name();
      for (platform::Object* o : run.find_all_with_tag("Respawn"))
        if (o->name() == game::root::state().player_spawn) {
          g.char_position_x = o->position().x;
          g.char_position_y = o->position().y;
        }
    };
    // Takes the same script and start save as the executable's play, so that both tell the same
    // story, but works in its own subdirectory. The two callbacks supply the place to save at the
    // end and the step at which the failure play's save is cut.
    const chapter_play::InProcessPlay played =
        chapter_play::play_in_process(dir_ / "in_process", kSource / "content/scripts/chapter1.txt",
                                      kSource / "content/saves/chapter1.gd", at_the_spawn, leave);
    error_ = played.error;
    scene_at_end_ = played.scene_at_end;
    spawn_at_end_ = played.spawn_at_end;
    chapter_two_ = played.save;
    failures_start_ = played.saved_at_cut;
  }

  // Static because the suite's set-up is static and googletest makes a new fixture object for each
  // test; ordinary members would not carry the plays' results over.
  static fs::path dir_;
  static chapter_play::Trace trace_;
  static std::string error_, scene_at_end_, spawn_at_end_;
  static std::vector<std::uint8_t> chapter_two_, failures_start_;
};

// Static members that are not inline need one definition outside the class.
fs::path ChapterOnePlay::dir_;
chapter_play::Trace ChapterOnePlay::trace_;
std::string ChapterOnePlay::error_;
std::string ChapterOnePlay::scene_at_end_;
std::string ChapterOnePlay::spawn_at_end_;
std::vector<std::uint8_t> ChapterOnePlay::chapter_two_;
std::vector<std::uint8_t> ChapterOnePlay::failures_start_;

// Follows the executable's play by the scenes it enters. A scene visited again is listed again, as
// the tavern and the graveyard are, so the list pins the route and not just the set of places.
TEST_F(ChapterOnePlay, RunsFromTheSquareThroughTheTrapToTheCastleFront) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  // A zero exit code is not enough: a play that reaches its end but prints a warning fails here.
  EXPECT_EQ(trace_.err, "") << "no warnings or errors";
  const std::vector<std::string> scenes = trace_.of("scene");
  EXPECT_TRUE(in_order(
      scenes,
      {"main_menu",         "town_square", "map_town",          "town_front_tabern", "tabern",
       "mayor_house",       "tabern",      "cid_castle_front",  "cid_hall",          "cid_basement",
       "cid_bedroom",       "cid_bath",    "town_front_tabern", "town_square",       "tabern",
       "town_square",       "town_alley",  "mayor_house",       "mayor_office",      "mayor_house",
       "graveyard",         "graveyard",   "mayor_house",       "graveyard",         "mayor_house",
       "town_front_tabern", "town_square", "cid_castle_front",  "cid_hall",          "part3_title",
       "basement_trapped",  "part4_title", "cid_castle_front"}));
  // Stops the test before back(), which is undefined on an empty vector.
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.back(), "cid_castle_front");
}

// Checks the puzzle chain by the changes the trace records. The number after "held" is the count
// once the change is made: the keys go 1, 2, 3 as each is won, and the chest then takes all three
// at once, "-3 (held 0)". An event can also be withdrawn, as "agendafell" is, and that shows as a
// line of its own ending in "removed". When a puzzle is changed, its entries here have to move
// with it.
TEST_F(ChapterOnePlay, TheStoryRecordsTheChainInItsOrder) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_TRUE(in_order(trace_.of("state"),
                       {"event cidwalkeyknow",
                        "event diag_jeffrey_a_1",
                        "item whiskey +1 (held 1)",
                        "event wiskyjeff",
                        "item glue_solvent +1 (held 1)",
                        "item iron_rod +1 (held 1)",
                        "event cbnogluebath",
                        "event cabopenbath",
                        "item sleep_blist_inv +1 (held 1)",
                        "item toilet_paper +1 (held 1)",
                        "event cidknowmint",
                        "event meattoiletp",
                        "item empty_glass +1 (held 1)",
                        "item water_glass +1 (held 1)",
                        "item pills_glass +1 (held 1)",
                        "event walrus_sleep_tabern",
                        "item romkeys +1 (held 1)",
                        "item rabitfoot +1 (held 1)",
                        "event grab_walromkey",
                        "item peanuts +1 (held 1)",
                        "event s_bench_expl",
                        "event feather_expl",
                        "item feather +1 (held 1)",
                        "event dogdoorsecured",
                        "item iron_rod -1 (held 0)",
                        "event passdogcomment",
                        "event pedroink",
                        "event cidknowink",
                        "event cidgetsink",
                        "item clam_ink +1 (held 1)",
                        "item giant_chicken_leg +1 (held 1)",
                        "item quill_and_ink +1 (held 1)",
                        "item bycicle_horn -1 (held 0)",
                        "event agendafell",
                        "item mayors_agenda +1 (held 1)",
                        "item modified_mayors_agenda +1 (held 1)",
                        "event agendafell removed",
                        "event agendamod",
                        "event cidcanentermoffice",
                        "director start cid_get_kickout_moffice_Cutscene on kickout_scene",
                        "event cidfootprints",
                        "event cidsoapramp",
                        "event pierap",
                        "event mangslips",
                        "item romkeys +1 (held 2)",
                        "event rabitfootshow",
                        "event walletshow",
                        "event foxyleaves3keys",
                        "item romkeys +1 (held 3)",
                        "item romkeys -3 (held 0)",
                        "event act2",
                        "event ch1_chest_end",
                        "event domingo_tabernf",
                        "event domingo_square",
                        "event vigo_front_door",
                        "event cid_vigo_front_d2_1",
                        "event vigo_hall",
                        "line cid_vigo_front_d2_3 by cid",
                        "event city_fire_enabled",
                        "line cid_trap_intro_1 by cid",
                        "line cid_trap_intro_5 by cid",
                        "event broken_compmec",
                        "event secret_leaverbse",
                        "item cidtrap_cable +1 (held 1)",
                        "item cidtrap_cable_and_hook +1 (held 1)",
                        "item cane -1 (held 0)",
                        "event holehooked",
                        "event cid_escapes_trap",
                        "line cid_freebase_1 by cid",
                        "line cid_freebase_3 by cid",
                        "input free"}));
}

// The first check wants an empty list, so one wrongly voiced line is enough to fail and its entry
// appears in the message.
TEST_F(ChapterOnePlay, EachLineThePlayerSaysIsThePlayersInTheTable) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_THAT(others_lines_said_by_the_player(trace_), ::testing::IsEmpty());
  // The talk with Vigo starts at the castle front and ends in the hall, so his lines come from two
  // different objects, vigo_voice outside and vigo inside. The player's lines carry plain "cid" in
  // both places.
  EXPECT_TRUE(
      in_order(trace_.of("state"),
               {"line cid_vigo_front_10 by chapter1_castle_front/vigo_voice",
                "line cid_vigo_front_d_2 by chapter1_castle_front/vigo_voice",
                "line cid_vigo_front_d2_1 by cid", "line cid_vigo_front_d2_2 by chapter1_hall/vigo",
                "line cid_vigo_front_d2_3 by cid"}));
}

// Looks at the state the play leaves behind: a scene that started and did not end, or a last
// record other than "input free", would mean the player cannot go on.
TEST_F(ChapterOnePlay, LeavesNoDirectorRunningAndInputFreeAtTheEnd) {
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  EXPECT_TRUE(chapter_play::every_director_ends(trace_.of("state")))
      << "every story scene comes to its end";
  ASSERT_FALSE(trace_.of("state").empty());
  EXPECT_EQ(trace_.of("state").back(), "input free");
}

// Checks the in-process play in three stages: where it ended, whether its save agrees with the
// shipped file, and what that save holds once decoded again.
TEST_F(ChapterOnePlay, ChapterTwosStartIsTheStateTheCardAfterTheTrapLeadsTo) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(scene_at_end_, "cid_castle_front");
  EXPECT_EQ(spawn_at_end_, "step_position_cid_escape") << "the card's spawn point";
  // An empty string means that the file agrees; other text says why not. As an EXPECT it lets the
  // checks below run as well, and they read the fresh save, not the file on disk.
  EXPECT_EQ(chapter_play::keep_save(kSource / "content/saves/chapter2.gd", chapter_two_), "");

  game::DecodedSaves saves = game::decode_save_list(chapter_two_);
  // The games are only reached through this result, so a save that fails to decode must end the
  // test here, with the decoder's own message.
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "cid_castle_front");
  EXPECT_FALSE(g.new_game);
  for (const char* e : {"act2", "city_fire_enabled", "holehooked", "cid_escapes_trap"})
    EXPECT_TRUE(g.get_event(e)) << e;
  // Compares the whole map, so an extra item fails as surely as a missing one, and a used-up item
  // must be absent, not present with 0. Of the five items the chapter starts with, only the
  // screwdriver is left.
  EXPECT_EQ(
      held(g),
      (std::map<std::string, int>{
          {"biology_book", 1}, {"mush_fertilizer", 1}, {"party_horn", 1}, {"screwdriver", 1}}))
      << "what chapter II carries on";
}

// The save has to sit between two points of the story: the office is already open to Cid, but the
// ramp has not been soaped and act 2 has not begun. Without that gap the failure play could not
// show the dry ramp first.
TEST_F(ChapterOnePlay, TheFailurePlaysStartIsTheMayorsHouseAfterTheFirstKickOut) {
  ASSERT_EQ(error_, "");
  EXPECT_EQ(
      chapter_play::keep_save(kSource / "content/saves/chapter1_failures.gd", failures_start_), "");
  game::DecodedSaves saves = game::decode_save_list(failures_start_);
  ASSERT_TRUE(saves.games) << saves.error;
  const game::Game& g = saves.games->at(0);
  EXPECT_EQ(g.pantalla_actual, "mayor_house");
  EXPECT_TRUE(g.get_event("cidcanentermoffice"));
  EXPECT_FALSE(g.get_event("act2"));
  EXPECT_FALSE(g.get_event("cidsoapramp"));
  // The things the failure play still needs. Only their presence is tested here; the count of keys
  // shows up later, when that play's next one makes it two.
  const std::map<std::string, int> items = held(g);
  for (const char* i : {"soap", "giant_chicken_leg", "rabitfoot", "romkeys"})
    EXPECT_TRUE(items.contains(i)) << i;
}

// The shipped start of chapter II holds what the executable's play records:
// chapter I's start with the play's events and items applied in their order.
TEST_F(ChapterOnePlay, ChapterTwosStartHoldsWhatThePlayRecorded) {
  // Ties the two plays together: the shipped save comes from the in-process play, while the
  // expected state is built from the executable's trace. Should the two drift apart, this test
  // fails even if each play passes by itself.
  ASSERT_EQ(trace_.code, 0) << trace_.err;
  game::Game expected = chapter_play::slot0(kSource / "content/saves/chapter1.gd");
  chapter_play::apply_trace(expected, trace_);
  const game::Game shipped = chapter_play::slot0(kSource / "content/saves/chapter2.gd");
  // ElementsAreArray also compares order, so the same events recorded in another order fail. Items
  // are compared by name and count. The player's coordinates are not compared.
  EXPECT_THAT(shipped.saved_events, ElementsAreArray(expected.saved_events));
  EXPECT_EQ(held(shipped), held(expected));
  EXPECT_EQ(shipped.pantalla_actual, "cid_castle_front");
}

// Runs two further plays, each in its own subdirectory, that branch off the main one. The side
// play begins from chapter I's start save; the failure play begins from the save cut out of the
// main play, so a change to the main script before that cut calls for writing that save again
// before these results mean anything.
class ChapterOneSidePlays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("chapter1_side_" + std::to_string(getpid()));
    side_ = chapter_play::play(MURKMOOR_EXECUTABLE, dir_ / "side",
                               (kSource / "content/scripts/chapter1_side.txt").string(),
                               (kSource / "content/saves/chapter1.gd").string());
    failures_ = chapter_play::play(MURKMOOR_EXECUTABLE, dir_ / "failures",
                                   (kSource / "content/scripts/chapter1_failures.txt").string(),
                                   (kSource / "content/saves/chapter1_failures.gd").string());
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static fs::path dir_;
  static chapter_play::Trace side_, failures_;
};

fs::path ChapterOneSidePlays::dir_;
chapter_play::Trace ChapterOneSidePlays::side_;
chapter_play::Trace ChapterOneSidePlays::failures_;

// Here the dog door is opened but not secured, so Cid gets the iron rod back. The fertilizer then
// goes the whole way round: picked up (held 1), used up (held 0), and followed by its event and
// the spores.
TEST_F(ChapterOneSidePlays, TheHeldDoorLetGoAndTheCastlesSidePaths) {
  ASSERT_EQ(side_.code, 0) << side_.err;
  EXPECT_EQ(side_.err, "") << "no warnings or errors";
  EXPECT_TRUE(in_order(side_.of("scene"),
                       {"town_square", "map_town", "town_alley", "map_town", "cid_castle_front",
                        "cid_hall", "cid_basement", "cid_hall", "cid_castle_front"}));
  const std::vector<std::string> state = side_.of("state");
  EXPECT_TRUE(
      in_order(state, {"director start dog_growl_cutscene on town_alley_dog_door",
                       "line town_alley_dog_door_opens by cid",
                       "director end dog_growl_cutscene on town_alley_dog_door",
                       "item iron_rod +1 (held 1)", "item mush_fertilizer +1 (held 1)",
                       "line hidden_leaver_use by cid", "item mush_fertilizer -1 (held 0)",
                       "event mushfert", "item mushroom_spores +1 (held 1)", "input free"}));
  // An ordered list can only show what did happen; that the door was not secured needs a count of
  // zero.
  EXPECT_EQ(std::count(state.begin(), state.end(), "event dogdoorsecured"), 0);
  EXPECT_THAT(others_lines_said_by_the_player(side_), ::testing::IsEmpty());
  ASSERT_FALSE(state.empty());
  EXPECT_EQ(state.back(), "input free");
}

// Takes the wrong turns before the right ones. The mongoose first comes back over the dry ramp
// with the "returnfail" line, and only after "cidsoapramp" does he slip. The wallet is shown
// before the rabbit's foot, the reverse of the main play, and "foxyleaves3keys" still follows once
// both have been shown. The key counts start at 2 because the save already holds one.
TEST_F(ChapterOneSidePlays, TheOfficeTheDryRampAndTheWalletShownFirst) {
  ASSERT_EQ(failures_.code, 0) << failures_.err;
  EXPECT_EQ(failures_.err, "") << "no warnings or errors";
  EXPECT_TRUE(in_order(failures_.of("scene"),
                       {"mayor_house", "mayor_office", "mayor_house", "map_town", "graveyard",
                        "graveyard", "graveyard", "map_town", "mayor_house"}));
  const std::vector<std::string> state = failures_.of("state");
  EXPECT_TRUE(in_order(
      state,
      {"director start cid_get_kickout_moffice_Cutscene on kickout_scene",
       "line mayor_kick_out_cid_movie_4 by mayor", "event cidfootprints", "event pierap",
       "line diag_monggrav_h_returnfail by mongoose_romero/walker", "event cidsoapramp",
       "event mangslips", "line diag_monggrav_h_returnok by cid", "item romkeys +1 (held 2)",
       "event walletshow", "line foxy_item_wallet_cantgo_2 by mhouse_foxy_romero",
       "event rabitfootshow", "event foxyleaves3keys", "item romkeys +1 (held 3)", "input free"}));
  EXPECT_TRUE(chapter_play::every_director_ends(state)) << "every story scene comes to its end";
  // The play stops with three keys in hand. In the main play "act2" comes after they are spent, so
  // one here would mean the script ran too far.
  EXPECT_EQ(std::count(state.begin(), state.end(), "event act2"), 0);
  EXPECT_THAT(others_lines_said_by_the_player(failures_), ::testing::IsEmpty());
}

}  // namespace

namespace {

// The cards of chapter I and the first interlude lead on to the scene and the
// spawn point the plays arrive at.
TEST(ChapterOneCards, LeadToTheSquareTheTrapAndTheCastleFront) {
  // One title card and where it must lead: the scene that follows and the name of the spawn point
  // in it.
  struct Card {
    const char* scene;
    const char* next;
    const char* spawn;
  };
  // The last row names the spawn point that the main play must also end at, so a changed card
  // shows up here without playing the whole chapter.
  for (const Card& c : {Card{"part2_title", "town_square", "step_position_square_start"},
                        Card{"part3_title", "basement_trapped", "step_position_trap_start"},
                        Card{"part4_title", "cid_castle_front", "step_position_cid_escape"}}) {
    const chapter_play::Arrival a = chapter_play::card_arrival(c.scene);
    const std::string next = a.scene, spawn = a.spawn;
    // The rows share these two checks, so the card's name is added to tell which row failed.
    EXPECT_EQ(next, c.next) << c.scene;
    EXPECT_EQ(spawn, c.spawn) << c.scene;
  }
}

}  // namespace
