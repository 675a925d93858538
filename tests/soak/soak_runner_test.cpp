// The soak runner on the shipped game, and on planted faults it must find: a
// director that never ends, and items that go without a recipe or a sequence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "leaky_keeper.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/services/files.h"
#include "stuck_director.h"
#include "tools/soak/soak_result.h"
#include "tools/soak/soak_session.h"
#include "tools/soak/soak_start.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = MURKMOOR_SOURCE_DIR;

fs::path work_for(const std::string& name) {
  return fs::path(MURKMOOR_BINARY_DIR) / "test_tmp" / "soak" /
         (name + "_" + std::to_string(getpid()));
}

soak::SessionConfig config_for(const soak::Start& start, std::uint64_t seed, double seconds) {
  soak::SessionConfig c;
  c.start = start;
  c.seed = seed;
  c.seconds = seconds;
  c.content = kSource / "content";
  c.work = work_for(start.name + "_" + std::to_string(seed));
  return c;
}

// A session, its folder removed when it passed (a failed one is kept to look at).
soak::Result run(const soak::SessionConfig& c) {
  soak::Result r = soak::run_session(c);
  if (r.passed()) fs::remove_all(c.work);
  return r;
}

std::string report(const soak::Result& r) {
  std::string out;
  for (const soak::Failure& f : r.failures) out += soak::describe(r, f);
  return out;
}

// The scene a save's slot resumes in, when the content has not shipped it yet
// (the game then refuses to open the slot); "" otherwise.
std::string unshipped_scene(const soak::Start& start) {
  if (start.save_file.empty()) return {};
  std::ifstream in(start.save_file, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  game::DecodedSaves decoded = game::decode_save_list(bytes);
  if (!decoded.games || start.slot >= static_cast<int>(decoded.games->size())) return {};
  const std::string& scene = (*decoded.games)[static_cast<std::size_t>(start.slot)].pantalla_actual;
  return fs::exists(kSource / "content" / "scenes" / (scene + ".json")) ? "" : scene;
}

// The short soak: a few seeds from a new game and from every chapter save whose
// scene ships.
TEST(Soak, AFewSeedsFromEveryStartFindNoFault) {
  std::vector<std::string> problems;
  std::vector<soak::Start> starts = soak::starts_in(kSource / "content" / "saves", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_GE(starts.size(), 2u);
  std::vector<soak::Result> results;
  for (const soak::Start& start : starts) {
    if (std::string scene = unshipped_scene(start); !scene.empty()) {
      std::cout << "not soaked: " << start.name << " resumes in '" << scene
                << "', which the content does not ship yet\n";
      continue;
    }
    for (std::uint64_t seed : {11u, 12u}) {
      soak::Result r = run(config_for(start, seed, 60));
      EXPECT_TRUE(r.passed()) << report(r);
      EXPECT_GT(r.actions, 20) << start.name;
      results.push_back(r);
    }
  }
  int saves = 0, trips = 0, kills = 0;
  for (const soak::Result& r : results) {
    saves += r.saves;
    trips += r.round_trips;
    kills += r.kills;
  }
  // The session exercised the save paths it claims to check.
  EXPECT_GT(saves, 0);
  EXPECT_GT(trips, 0);
  EXPECT_GT(kills, 0);
  std::cout << soak::summarize(results);
}

// Sessions that once failed, each for what it found then; they must pass now. A
// change to the runner's actions moves what a seed plays: then the seed is found
// again with the fault put back (the stall watch's own test keeps the case).
struct Found {
  const char* start;
  std::uint64_t seed;
  double seconds;
  const char* what;
};

TEST(Soak, SessionsThatOnceFailedPass) {
  std::vector<std::string> problems;
  std::vector<soak::Start> starts = soak::starts_in(kSource / "content" / "saves", problems);
  for (const Found& f : {
           // The book examined in front of the blocked scene, read for a minute:
           // its own buttons take taps, so the player is not stuck.
           Found{"final_act.gd", 21, 450, "the open book taken for a soft-lock"},
           // The options panel, opened by escape as the hall was entered, kept open
           // through the visit: its objects are no growth of the scene.
           Found{"prelude.gd", 16, 210, "an open panel taken for memory growth"},
       }) {
    auto start = std::find_if(starts.begin(), starts.end(),
                              [&](const soak::Start& s) { return s.name == f.start; });
    ASSERT_NE(start, starts.end()) << f.start;
    soak::Result r = run(config_for(*start, f.seed, f.seconds));
    EXPECT_TRUE(r.passed()) << f.what << "\n" << report(r);
  }
}

struct Plant {
  const char* name;
  const char* kind;  // the failure the soak must report
  void (*plant)(platform::Run&);
};

void stuck_director(platform::Run& run) {
  auto* d = run.create_object("stuck_director")->add_component<soaktest::StuckDirector>();
  game::root::state().current_cutscene_director = d;
  game::root::set_Input_blocked(true);
}

void item_gone_without_trace(platform::Run&) {
  game::root::add_item("planted_coin", 1, false);
  game::saveload_bh::get_currentGame().remove_item("planted_coin", 1);
}

void item_removed_by_nothing(platform::Run&) {
  game::root::add_item("planted_coin", 2, false);
  game::root::remove_item("planted_coin", 1);
}

void objects_kept_at_every_scene(platform::Run& run) {
  platform::Object* keeper = run.create_object("keeper");
  keeper->set_persistent();
  keeper->add_component<soaktest::LeakyKeeper>();
}

class SoakPlanted : public ::testing::TestWithParam<Plant> {};

TEST_P(SoakPlanted, FailsWithTheSeedTheSceneAndTheActionsBeforeIt) {
  const Plant& p = GetParam();
  soak::SessionConfig c = config_for(soak::scene_start("evilcastle"), 5, 200);
  c.work = work_for(p.name);
  c.plant = p.plant;
  soak::Result r = run(c);
  ASSERT_EQ(r.failures.size(), 1u) << report(r);
  const soak::Failure& f = r.failures.front();
  EXPECT_EQ(f.kind, p.kind) << report(r);
  EXPECT_EQ(f.scene, "evilcastle");
  EXPECT_FALSE(f.actions.empty());
  EXPECT_FALSE(f.trace.empty());
  const std::string text = soak::describe(r, f);
  EXPECT_NE(text.find("seed 5"), std::string::npos) << text;
  if (f.kind == "lost item") {
    EXPECT_NE(f.what.find("planted_coin"), std::string::npos) << f.what;
  }
  std::cout << text;
  fs::remove_all(c.work);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SoakPlanted,
    ::testing::Values(Plant{"a_director_that_never_ends", "soft-lock", stuck_director},
                      Plant{"an_item_gone_without_a_trace", "lost item", item_gone_without_trace},
                      Plant{"an_item_removed_by_no_operation", "lost item",
                            item_removed_by_nothing},
                      Plant{"objects_kept_at_every_scene", "memory", objects_kept_at_every_scene}),
    [](const auto& info) { return std::string(info.param.name); });

// A save that does not come back in the fresh run: the second run reads only
// half of the file, as a damaged one.
TEST(Soak, FailsWhenASaveDoesNotComeBackInTheFreshRun) {
  std::vector<std::string> problems;
  std::vector<soak::Start> starts = soak::starts_in(kSource / "content" / "saves", problems);
  auto start = std::find_if(starts.begin(), starts.end(),
                            [](const soak::Start& s) { return s.name == "final_act.gd"; });
  ASSERT_NE(start, starts.end());
  soak::SessionConfig c = config_for(*start, 5, 600);
  c.work = work_for("a_save_read_back_damaged");
  c.kill_chance = 0;
  int runs = 0;
  c.prepare = [&runs](platform::Run& run) {
    if (++runs == 2) run.files().inject(platform::FileFault::short_read);
  };
  soak::Result r = run(c);
  ASSERT_EQ(r.failures.size(), 1u) << report(r);
  EXPECT_EQ(r.failures[0].kind, "reload") << report(r);
  EXPECT_NE(r.failures[0].what.find("loads other than it was saved"), std::string::npos)
      << r.failures[0].what;
  EXPECT_EQ(r.round_trips, 0);
  fs::remove_all(c.work);
}

// Results go through files between the long soak's processes: what a session
// found must come back whole, failures and all.
TEST(SoakResult, AResultWrittenReadsBackWithItsFailures) {
  soak::Result r;
  r.start = "final_act.gd";
  r.seed = 7;
  r.actions = 120;
  r.saves = 4;
  r.round_trips = 2;
  r.scenes = {"evilcastle", "laboratory"};
  r.errors = {"a line\nover two"};
  r.failures.push_back(
      {"soft-lock", "input is blocked", "laboratory", 61.5, {"tap drum"}, {"state x"}});
  std::stringstream io;
  soak::write_result(io, r);
  std::optional<soak::Result> back = soak::read_result(io);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->start, r.start);
  EXPECT_EQ(back->seed, 7u);
  EXPECT_EQ(back->actions, 120);
  EXPECT_EQ(back->round_trips, 2);
  EXPECT_EQ(back->scenes, r.scenes);
  EXPECT_EQ(back->errors, std::vector<std::string>{"a line over two"});
  ASSERT_EQ(back->failures.size(), 1u);
  EXPECT_EQ(back->failures[0].what, "input is blocked");
  EXPECT_EQ(back->failures[0].scene, "laboratory");
  EXPECT_EQ(back->failures[0].actions, std::vector<std::string>{"tap drum"});
  EXPECT_FALSE(back->passed());
  std::stringstream empty;
  EXPECT_FALSE(soak::read_result(empty));
}

}  // namespace
