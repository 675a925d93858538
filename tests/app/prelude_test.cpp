// The prelude's two plays run by the executable from the saves they start
// from: the chain from the bedroom to the chapter I card, and the side paths
// from the hall with the machine fixed. What the story records shows in the
// order of the chain, no scene is left running, and chapter I's start save
// holds what the play recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/saves/Game.h"
#include "localization/text_table_rows.h"
#include "support/chapter_save.h"
#include "support/play_trace.h"
#include "support/text_key_usage.h"

namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAreArray;

const fs::path kSource = MURKMOOR_SOURCE_DIR;

using chapter_play::in_order;
using chapter_play::slot0;
using chapter_play::Trace;

// Plays both scripts once for the whole suite and keeps their traces in static members, which the
// tests only read. Each test first asserts the exit code of the traces it uses, as a play that
// stopped early leaves a trace cut short.
class PreludePlays : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps apart test processes running at once. Each one plays for itself, and
    // with a shared folder one would delete the files another is still using.
    dir_ = fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "app" /
           ("prelude_" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    chain_ = play("prelude", "prelude.gd", "chain");
    side_ = play("prelude_side", "prelude_side.gd", "side");
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  // The script is named without its extension and the save with it: "prelude" and "prelude.gd"
  // become content/scripts/prelude.txt and content/saves/prelude.gd. The device is a subfolder of
  // the suite's folder, so the two plays don't share their files.
  static Trace play(const std::string& script, const std::string& save, const std::string& device) {
    return chapter_play::play(MURKMOOR_EXECUTABLE, dir_ / device,
                              (kSource / "content/scripts" / (script + ".txt")).string(),
                              (kSource / "content/saves" / save).string());
  }

  static fs::path dir_;
  static Trace chain_, side_;
};

fs::path PreludePlays::dir_;
Trace PreludePlays::chain_;
Trace PreludePlays::side_;

TEST_F(PreludePlays, TheChainGoesFromTheBedroomThroughTheCastleToTheChapterOneCard) {
  ASSERT_EQ(chain_.code, 0) << chain_.err;
  EXPECT_EQ(chain_.err, "") << "no warnings or errors";
  // Compares the whole list, so an extra or missing scene change fails. A scene is listed at every
  // visit, which is why cid_hall stands here six times. This trace's of() leaves the kind out of
  // its lines, so the names come bare.
  EXPECT_THAT(chain_.of("scene"),
              ElementsAreArray({"launch", "splash_copyright", "main_menu", "cid_bedroom",
                                "cid_hall", "cid_castle_front_blocked", "cid_hall", "cid_basement",
                                "cid_hall", "cid_bedroom", "cid_bath", "cid_bedroom", "cid_hall",
                                "cid_basement", "cid_hall", "cid_basement", "cid_castle_front",
                                "cid_hall", "part2_title"}));
}

TEST_F(PreludePlays, TheStoryRecordsTheChainInItsOrder) {
  ASSERT_EQ(chain_.code, 0) << chain_.err;
  const std::vector<std::string> state = chain_.of("state");
  // The number in brackets is what is held after the change. The oiled chain arrives before the
  // rusty one drops to 0, and the basement key drops to 0 only after its door's event, so the
  // order of gain and loss is checked too.
  EXPECT_TRUE(in_order(
      state,
      {"item cane +1 (held 1)", "item rusty_chain +1 (held 1)", "item bycicle_horn +1 (held 1)",
       "item old_coat +1 (held 1)", "item multy_screwdriver_empty +1 (held 1)",
       "item screwdriver_bit +1 (held 1)", "item screwdriver +1 (held 1)",
       "event trapdoor_lever_first_use", "line hall_castle_trapdoorlever_first_use by cid",
       "line hall_castle_trapdoorlever_broken_use by cid",
       "tree start Dan_teapot_Dialog_tree on characters/dan_teapot",
       "item basement_key +1 (held 1)", "tree end Dan_teapot_Dialog_tree on characters/dan_teapot",
       "event open_cid_castle_basement_door", "item basement_key -1 (held 0)",
       "item bath_key +1 (held 1)", "line sotano_castle_trapdoor_mechanism_add_rustychain by cid",
       "event use_screwdriver_with_clock", "item gears +1 (held 1)",
       "event grab_gears_cid_castle_dorm", "event open_cid_castle_bath_door",
       "item soap +1 (held 1)", "item oiled_chain +1 (held 1)", "item rusty_chain -1 (held 0)",
       "event trapdoor_machine_has_cogs", "event trapdoor_machine_has_chain",
       "event trapdoor_fixed", "event cid_trapdoor_ready",
       "director start Cutscene_Director_release_trapdoor on directors/release_trapdoor",
       "line movie_trapdoor_dan_castle_1 by cid",
       "line movie_trapdoor_dan_castle_2 by directors/release_trapdoor",
       "line movie_trapdoor_dan_castle_3 by directors/release_trapdoor", "event dan_trapped",
       "director end Cutscene_Director_release_trapdoor on directors/release_trapdoor",
       // The plan's own event is recorded as it starts, then its first step's.
       "event dan_explains_plan", "event act1", "line movie_dan_trapped_in_sotano_1 by cid",
       "line movie_dan_trapped_in_sotano_2 by characters/dan_trapped",
       "line movie_dan_trapped_in_sotano_25 by characters/dan_trapped",
       "line movie_dan_trapped_in_sotano_35 by cid", "event romeros_intro",
       "line rom_intro_1 by cid", "line rom_intro_3 by characters/walrus",
       "line rom_intro_16 by characters/mongoose", "line rom_intro_22 by cid",
       "event movie_domingo_missing", "line rom_intro_23 by cid", "line rom_intro_24 by cid",
       "director end domingo_missing_cutscene on directors/domingo_missing"}));
}

TEST_F(PreludePlays, EveryScenePlayedEndsAndInputIsFreeAtTheEnd) {
  ASSERT_EQ(chain_.code, 0) << chain_.err;
  // Holds the director scene that has started and not yet ended; empty means none. Only one may
  // run at a time, so a single name is enough.
  std::string running;
  int scenes = 0;
  for (const std::string& s : chain_.of("state")) {
    if (s.starts_with("director start ")) {
      EXPECT_EQ(running, "") << s << " while " << running << " runs";
      // 15 is the length of "director start ", as 13 below is that of "director end ". Both cuts
      // leave the same "name on object" text, so an end can be compared with its start; an end
      // without a start meets an empty name and fails.
      running = s.substr(15);
      ++scenes;
    } else if (s.starts_with("director end ")) {
      EXPECT_EQ(s.substr(13), running);
      running.clear();
    }
  }
  EXPECT_EQ(running, "") << "left running";
  // Without this count, a trace with no director lines at all would pass the loop above.
  EXPECT_EQ(scenes, 4) << "the release, the plan, the Romeros and Domingo";
  // Ends up with the last input line of the play. If there were none it would stay empty and fail
  // the comparison.
  std::string input;
  for (const std::string& s : chain_.of("state"))
    if (s.starts_with("input ")) input = s;
  EXPECT_EQ(input, "input free");
}

// Chapter I's start save, made from the same play in a test (chapter_saves_test),
// holds the events and items the play recorded, in the order they came.
TEST_F(PreludePlays, ChapterOnesStartHoldsWhatThePlayRecorded) {
  ASSERT_EQ(chain_.code, 0) << chain_.err;
  // This is the save the chain was played from, so what it already holds comes before anything the
  // play adds.
  const game::Game start = slot0(kSource / "content/saves/prelude.gd");
  std::vector<std::string> events = start.saved_events;
  std::map<std::string, int> held;
  // The map sorts by name, so the order in which items first came is kept apart from their counts.
  std::vector<std::string> order;
  for (const game::Inventory_item& i : start.inventory) {
    held[i.name] = i.quantity;
    order.push_back(i.name);
  }
  for (const std::string& s : chain_.of("state")) {
    // Cuts "event act1" to "act1". A line ending in " removed" adds nothing to the list.
    if (s.starts_with("event ") && !s.ends_with(" removed")) events.push_back(s.substr(6));
    if (!s.starts_with("item ")) continue;
    std::istringstream words(s.substr(5));
    std::string name, change, held_word;
    int count = 0;
    // "item cane +1 (held 1)" reads as name "cane", change "+1", word "(held" and count 1; the
    // closing bracket is left unread.
    words >> name >> change >> held_word >> count;
    // Must come before the assignment below, which creates the entry. An item that fell to 0 stays
    // in the map, so if it came back it would keep its first place and not be listed twice.
    if (!held.contains(name)) order.push_back(name);
    // The trace gives the total after each change, so it replaces the old count instead of being
    // added to it.
    held[name] = count;
  }
  std::vector<std::string> items;
  // Items used up along the way, such as the basement key, end at 0 and are left out of what the
  // save should hold.
  for (const std::string& name : order)
    if (held[name] > 0) items.push_back(name + " " + std::to_string(held[name]));

  const game::Game chapter1 = slot0(kSource / "content/saves/chapter1.gd");
  EXPECT_THAT(chapter1.saved_events, ElementsAreArray(events));
  std::vector<std::string> saved_items;
  for (const game::Inventory_item& i : chapter1.inventory)
    saved_items.push_back(i.name + " " + std::to_string(i.quantity));
  EXPECT_THAT(saved_items, ElementsAreArray(items));
  EXPECT_EQ(chapter1.pantalla_actual, "town_square");
}

TEST_F(PreludePlays, TheSidePathsGiveTheBoxTheBookTheFridgeAndTheKitchenDoor) {
  ASSERT_EQ(side_.code, 0) << side_.err;
  EXPECT_EQ(side_.err, "");
  const std::vector<std::string> state = side_.of("state");
  EXPECT_TRUE(in_order(
      state, {"line hall_castle_kitchen_door_notalk_1 by cid",
              "line hall_castle_kitchen_door_notalk_2 by hotspots/hall_castle_kitchen_door",
              "line hall_castle_kitchen_door_notalk_3 by cid",
              "director start Interactable_box on hotspots/box", "line box_grab_1 by cid",
              "director end Interactable_box on hotspots/box", "item party_horn +1 (held 1)",
              "item mush_fertilizer +1 (held 1)", "event mush_fertilizer",
              "line \"\" by hotspots/sotano_castle_old_fridge",
              "line sotano_castle_old_fridge_nousar by cid",
              "line \"\" by hotspots/sotano_castle_old_fridge", "item iron_rod +1 (held 1)",
              "item biology_book +1 (held 1)"}));
  // Counts the changes of the page's text. The "(hidden)" line looked for below has no colon after
  // "page", so it is not counted here.
  int pages = 0;
  for (const std::string& t : side_.of("text"))
    pages += t.starts_with("Main Camera/biology_book/text/page: ");
  EXPECT_EQ(pages, 13) << "twelve pages forward, one back";
  EXPECT_THAT(side_.of("text"), Contains("Main Camera/biology_book/text/page (hidden)"))
      << "closed";
  EXPECT_THAT(side_.of("file"), Contains(::testing::StartsWith("wrote /quillmere_ACHIEVEMENTS.gd")))
      << "the reading achievement, unlocked at the last page";
  // Stricter than the chain's check: the very last state line must free the input, not just the
  // last input line.
  EXPECT_EQ(state.back(), "input free");
}

// The prelude's stretches of the text table: the castle's items, rooms and
// scenes, the castle front, the box, the castle's scene names, the Romeros'
// arrival and the biology book. Each key is used by a shipped scene or
// template, named by the game's code, or spoken in the prelude's plays; an
// item's description goes with the item. The rest is listed here with why.
TEST_F(PreludePlays, EveryKeyOfThePreludesStretchesIsUsedOrSaysWhyNot) {
  ASSERT_EQ(chain_.code, 0) << chain_.err;
  ASSERT_EQ(side_.code, 0) << side_.err;
  // Keys expected to be unused, each with its reason. The whole map is compared at the end, so an
  // entry has to go once its key comes into use.
  const std::map<std::string, std::string> unused = {
      {"screwdriver_bit_exam", "the bit lies in the hall's drawers, whose own lines tell of it"},
      {"screwdriver_bit_grab", "the bit lies in the hall's drawers, whose own lines tell of it"},
      {"hall_castle_front_door_exam", "the hall's front door is always a door: a tap walks out"},
      {"hall_castle_front_door_nograb", "the hall's front door is always a door: a tap walks out"},
      {"bath_castle_front_door_name", "no door of the castle is named \"Exit\""},
      {"front_castle_door_name", "the hall's front door is named \"Front door\""},
      {"movie_dan_trapped_in_sotano_36", "Dan's plan speaks its lines 1 to 35"},
      {"movie_dan_trapped_in_sotano_37", "Dan's plan speaks its lines 1 to 35"},
      {"bio_book_11", "not among the biology book's twelve pages"},
  };
  std::vector<std::string> stretch;
  const auto rows = game::text_table_rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The ranges include both ends: places 100 to 476 are rows[99] to rows[475]. They go by
    // position, so rows added or removed earlier in the table shift them.
    const std::size_t place = i + 1;  // fill positions count from 1
    if ((place >= 100 && place <= 476) || (place >= 808 && place <= 847) ||
        (place >= 1065 && place <= 1075))
      stretch.emplace_back(rows[i].key);
  }
  for (const char* scene : {"cid_bedroom", "cid_hall", "cid_bath", "cid_basement",
                            "cid_castle_front_blocked", "cid_castle_front"})
    stretch.emplace_back(scene);
  for (int n = 1; n <= 24; ++n) stretch.push_back("rom_intro_" + std::to_string(n));
  for (int n = 1; n <= 11; ++n) stretch.push_back("bio_book_" + std::to_string(n));
  stretch.insert(stretch.end(), {"bio_book_11_1", "bio_book_11_2"});

  std::set<std::string> used = text_key_usage::written_out();
  for (const Trace* t : {&chain_, &side_})
    for (const std::string& s : t->of("state"))
      if (s.starts_with("line ")) used.insert(s.substr(5, s.find(" by ") - 5));
  // Goes over a copy, since inserting into the set while walking it would visit the new keys as
  // well: "soap_desc" would add "soap_desc_desc", and so on without end.
  for (const std::string& key : std::vector<std::string>(used.begin(), used.end()))
    used.insert(key + "_desc");  // shown when the item is examined

  std::map<std::string, std::string> found;
  for (const std::string& key : stretch)
    if (!used.contains(key)) found[key] = unused.contains(key) ? unused.at(key) : "?";
  // Works both ways: an unused key without a reason is one entry too many, and a listed key that
  // is used, or lies outside the stretches, is one too few.
  EXPECT_EQ(found, unused);
}

}  // namespace
