// The desktop edition's achievements path: the run's record of names and the
// play counter, the listener that reports them to Steam once a second after it
// starts (and every later name at once), the scene component that records a name
// on entry, the Steam connection's operations and the Steam adapter, which no
// flow creates. Steam is a recording stand-in; its calls and the log land in one
// sequence, so their order shows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/achievements/SteamPlatform.h"
#include "frontend/achievements/achievement_on_start.h"
#include "frontend/achievements/achievements_listener.h"
#include "frontend/achievements/desktop_edition_objects.h"
#include "frontend/achievements/steam_connection.h"
#include "frontend/install_hooks.h"
#include "platform/scene_data/content_folder.h"
#include "platform/scene_data/scene_data.h"
#include "platform/services/steam_layer.h"
#include "support/game_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Operations that go through note() append one line to the caller's vector and report success;
// refusals are tested by running with no API installed. The vector is held by reference, so a call
// shows in the test's own list at once, in order with the log lines written there.
class RecordingSteam : public platform::SteamApi {
 public:
  explicit RecordingSteam(std::vector<std::string>& out) : out_(out) {}
  bool set_achievement(const std::string& n) override { return note("Set " + n); }
  bool clear_achievement(const std::string& n) override { return note("Clear " + n); }
  bool set_stat(const std::string& n, float v) override {
    return note("SetStat " + n + " " + std::to_string(v));
  }
  bool request_current_stats() override { return note("Request"); }
  bool store_stats() override { return note("Store"); }
  bool reset_all_stats(bool a) override { return note(std::string("Reset ") + (a ? "1" : "0")); }
  bool activate_overlay(const std::string& d) override { return note("Overlay " + d); }
  bool activate_overlay_to_web_page(const std::string& u) override { return note("Web " + u); }
  bool activate_overlay_to_store(std::uint32_t id, int flag) override {
    return note("Store page " + std::to_string(id) + " " + std::to_string(flag));
  }
  std::uint32_t app_id() override { return 321; }
  // Hands over the queued reports and leaves the queue empty, so a report is delivered once
  // however many frames follow.
  std::vector<platform::AchievementStored> take_achievements_stored() override {
    return std::exchange(stored, {});
  }
  std::vector<platform::AchievementStored> stored;

 private:
  bool note(std::string call) {
    out_.push_back(std::move(call));
    return true;
  }
  std::vector<std::string>& out_;
};

// The run's record, the Steam stand-in (when initialised) and the log in one list.
class DesktopPath : public testkit::GameTest {
 protected:
  // config() is static because it is called to build the base class, before this object's own
  // members exist.
  DesktopPath() : GameTest(config()) {}
  static platform::RunConfig config() {
    platform::RunConfig c;
    c.frame_time = 0.5f;  // the report falls due on the second frame
    return c;
  }
  // The hooks go in before the game starts. The log is tapped only afterwards, so lines logged
  // during start-up do not enter seen.
  void SetUp() override {
    game::install_frontend_hooks();
    start_game();
    log().on_line = [this](const platform::LogLine& l) { seen.push_back("log " + l.text); };
  }
  // Kept out of SetUp so that a test can also run with no Steam at all. The layer takes ownership
  // of the recorder, which goes on writing to seen.
  void initialise_steam() { run().steam().install(std::make_unique<RecordingSteam>(seen)); }
  RecordingSteam* steam_api = nullptr;

  // A Steam connection and a listener on one object, as the first scene holds them.
  game::achievements_listener* place_listener(const std::string& name = "steam") {
    // The connection is added first because the listener needs its pointer. The listener
    // registers, or removes its object, as soon as it is added, while its clears and its report
    // wait for frames, so game_api can still be set here.
    platform::Object* o = run().create_object(name);
    auto* api = o->add_component<game::steam_connection>();
    auto* listener = o->add_component<game::achievements_listener>();
    listener->game_api = api;
    return listener;
  }
  // Copies what was recorded after a position taken earlier from seen.size(). When nothing was
  // added since, the position equals the size and the result is empty.
  std::vector<std::string> since(std::size_t from) const {
    return {seen.begin() + static_cast<long>(from), seen.end()};
  }
  // A reference into the run's live state, not a copy, so it shows names added after an earlier
  // read.
  game::Achievements& record() { return game::saveload_bh::state().achievements_completed; }

  std::vector<std::string> seen;
};

// Works on a bare record, with no listener or Steam involved. In the first case four calls leave
// one listed name and a counter of 2, because the counter's name is counted on each call while "a"
// is dropped as a duplicate.
TEST_F(DesktopPath, TheRecordListsEachNameOnceAndCountsThePlaysApart) {
  struct Case {
    std::vector<std::string> recorded;
    std::vector<std::string> listed;
    int times_played;
  };
  const Case cases[] = {
      {{"a", "a", "times_played_achiev", "times_played_achiev"}, {"a"}, 2},
      {{"b", "A", "b", "a"}, {"b", "A", "a"}, 0},  // exact, case-sensitive, first-seen order
      {{}, {}, 0},
  };
  for (const Case& c : cases) {
    game::Achievements r;
    for (const std::string& n : c.recorded) r.set_achiev(n);
    EXPECT_EQ(r.get_all_achievements(), c.listed);
    EXPECT_EQ(r.times_played, c.times_played);
    for (const std::string& n : c.listed) EXPECT_TRUE(r.get_achiev(n));
    EXPECT_FALSE(r.get_achiev("times_played_achiev")) << "the counter's name is never listed";
  }
}

// The names are recorded before the listener exists; with a live one they would be sent at once
// and not wait for the delayed report.
TEST_F(DesktopPath, AStartedListenerReportsTheRecordedNamesOnceASecondLater) {
  initialise_steam();
  for (const char* n : {"a", "b", "c"}) game::root::add_achievement(n);
  const std::size_t before = seen.size();
  place_listener();
  frames(1);  // created and started; half a second passes
  EXPECT_THAT(since(before), ElementsAre("Clear test_id", "Clear test_achiev_stat_10",
                                         "Clear test_achiev_stat_20"))
      << "the test achievements are cleared when it starts; nothing is due yet";
  // Half a second has passed at this point. The next frame brings the total to one second, which
  // makes the report due: the names go out in recorded order, each with its own store call,
  // between the two log lines.
  const std::size_t started = seen.size();
  frames(1);
  EXPECT_THAT(since(started),
              ElementsAre("log trying to report achievements...", "Set a", "Store", "Set b",
                          "Store", "Set c", "Store", "log achiev reported"));
  const std::size_t reported = seen.size();
  // Six frames are three more seconds, enough for a repeated report to show.
  frames(6);
  EXPECT_THAT(since(reported), IsEmpty()) << "one attempt only";
}

// Four frames are two seconds, so the report has certainly fallen due. The refused lines come from
// the clears at the start. The match covers the whole list, so a set call tried without Steam
// would add another refused line and fail it.
TEST_F(DesktopPath, WithoutSteamTheReportOnlyLogsAndTheClearsAreRefused) {
  for (const char* n : {"a", "b"}) game::root::add_achievement(n);
  const std::size_t before = seen.size();
  place_listener();
  frames(4);
  std::vector<std::string> after = since(before);
  EXPECT_THAT(after, ElementsAre(HasSubstr("clear_achievement(test_id) refused"),
                                 HasSubstr("clear_achievement(test_achiev_stat_10) refused"),
                                 HasSubstr("clear_achievement(test_achiev_stat_20) refused"),
                                 "log trying to report achievements..."))
      << "no set, no 'achiev reported', and nothing tried again";
}

// Nothing is recorded before the start, so even the "trying to report" line must stay away during
// the following three seconds. The flag still ends up true: an empty record counts as checked.
TEST_F(DesktopPath, AnEmptyRecordArmsNothing) {
  initialise_steam();
  auto* listener = place_listener();
  frames(1);
  const std::size_t started = seen.size();
  frames(6);
  EXPECT_THAT(since(started), IsEmpty());
  EXPECT_TRUE(listener->unreported_achievements_checked);
}

// The record is empty when the listener starts, so no delayed report mixes with the calls below.
// They run without a frame between them, which shows that sending happens inside add_achievement
// itself.
TEST_F(DesktopPath, NamesRecordedLaterGoToSteamAtOnceEachTime) {
  initialise_steam();
  place_listener();
  frames(1);
  const std::size_t started = seen.size();
  game::root::add_achievement("x");
  game::root::add_achievement("x");
  game::root::add_achievement("times_played_achiev");
  game::root::add_achievement("times_played_achiev");
  // Sending does not look at duplicates: the second "x" goes out like the first, and so does the
  // counter's name. The log line follows the set and store calls.
  EXPECT_THAT(
      since(started),
      ElementsAre("Set x", "Store", "log achievement: x", "Set x", "Store", "log achievement: x",
                  "Set times_played_achiev", "Store", "log achievement: times_played_achiev",
                  "Set times_played_achiev", "Store", "log achievement: times_played_achiev"));
  // The record does filter what Steam received twice: "x" is listed once and the counter's name
  // only raises times_played to 2.
  EXPECT_THAT(record().achievements, ElementsAre("x"));
  EXPECT_EQ(record().times_played, 2);
  EXPECT_EQ(game::saveload_bh::get_times_played(), 2);
}

TEST_F(DesktopPath, OneListenerARun) {
  initialise_steam();
  game::achievements_listener* first = place_listener("first");
  frames(1);
  // No frame runs before the checks below, so the refusal has to happen while the component is
  // being added.
  game::achievements_listener* second = place_listener("second");
  EXPECT_TRUE(second->object().destroying()) << "a second live listener removes its object";
  EXPECT_EQ(g().achiev_listener.get(), first);
  // A listener that starts emits three clears on its first frame, so an empty list here proves
  // that the second one did not start.
  const std::size_t before = seen.size();
  frames(1);
  EXPECT_THAT(since(before), IsEmpty()) << "the removed one never starts";
  // The frame completes the destruction. After it the registered reference reads as empty, which
  // frees the place for the third listener.
  first->object().destroy();
  frames(1);
  EXPECT_FALSE(g().achiev_listener) << "a destroyed listener counts as none";
  game::achievements_listener* third = place_listener("third");
  EXPECT_EQ(g().achiev_listener.get(), third);
}

// The counter is checked before the restart so that the zero afterwards means a reset and not a
// count that never happened. The new run needs the hooks installed again before it starts, in the
// same order as in SetUp.
TEST_F(DesktopPath, TheRecordIsNotKeptAcrossARestart) {
  game::root::add_achievement("a");
  game::root::add_achievement("times_played_achiev");
  ASSERT_EQ(game::saveload_bh::get_times_played(), 1);
  restart(config());
  game::install_frontend_hooks();
  start_game();
  EXPECT_THAT(game::saveload_bh::get_all_achievements(), IsEmpty());
  EXPECT_EQ(game::saveload_bh::get_times_played(), 0);
}

// The name is set after the component is added and before the frame that starts it, so it is read
// at the start. Of the three objects, those named "none" and "" leave no entry.
TEST_F(DesktopPath, AnAchievementOnStartRecordsOnlyARealName) {
  for (const char* name : {"none", "", "EndGame"}) {
    auto* on_start = run().create_object("grant")->add_component<game::achievement_on_start>();
    on_start->achievement_name = name;
  }
  frames(1);
  EXPECT_THAT(record().achievements, ElementsAre("EndGame"));
}

// The member function sets and stores silently, while the static one logs the name first and the
// result between the set and the store. The clears are not followed by a store call.
TEST_F(DesktopPath, TheConnectionsOwnOperations) {
  initialise_steam();
  auto* api = run().create_object("steam")->add_component<game::steam_connection>();
  EXPECT_TRUE(api->api_is_initialized());
  std::size_t before = seen.size();
  api->set_achievement("a");
  game::steam_connection::SetAchievement("b");
  game::steam_connection::ClearAchiev();
  EXPECT_THAT(since(before), ElementsAre("Set a", "Store", "log Achievement name:b", "Set b",
                                         "log SetAchievement:True", "Store", "Clear test_id",
                                         "Clear test_achiev_stat_10", "Clear test_achiev_stat_20"));
  // With the layer shut down, the static call still goes through all its steps: the set is refused
  // and logged as False, and the store is tried anyway, which gives the second refused line.
  run().steam().shutdown();
  EXPECT_FALSE(api->api_is_initialized());
  before = seen.size();
  game::steam_connection::SetAchievement("c");
  EXPECT_THAT(since(before), ElementsAre("log Achievement name:c", HasSubstr("refused"),
                                         "log SetAchievement:False", HasSubstr("refused")));
}

// A progress of 100 unlocks the achievement, while 99.9 is only written as a stat of the same
// name. Both are followed by a request and a store, unlike the connection's calls, which do not
// request.
TEST_F(DesktopPath, TheAdapterReportsProgressAndOpensOverlays) {
  initialise_steam();
  game::Steam::SteamPlatform adapter(run());
  EXPECT_EQ(adapter._cGameId, 321u);
  EXPECT_TRUE(log().contains("AppID:321"));
  bool called = false;
  std::size_t before = seen.size();
  adapter.ReportProgress("x", 100.0, [&](bool) { called = true; });
  adapter.ReportProgress("x", 99.9, [&](bool) { called = true; });
  adapter.ShowAchievementsUI();
  adapter.ShowStatisticsOverlay();
  adapter.ShowRateOverlay();
  adapter.ShowDlcOverlay();
  adapter.ResetAllStats(true);
  // The adapter takes progress as a double and the API takes a float. The expected text is
  // therefore built from 99.9f, which prints as 99.900002 and not as 99.900000.
  EXPECT_THAT(since(before),
              ElementsAreArray(std::vector<std::string>{
                  "Set x", "Request", "Store", "SetStat x " + std::to_string(99.9f), "Request",
                  "Store", std::string("Overlay Achievements"), std::string("Overlay Stats"),
                  std::string("Web ") + game::Steam::SteamPlatform::RateLink + "321",
                  std::string("Store page 321 0"), std::string("Reset 1")}));
  EXPECT_FALSE(called) << "the callback is never called";
  before = seen.size();
  adapter.ShowShareOverlay();
  EXPECT_THAT(since(before), ElementsAre("log ShowShareOverlay"));
}

TEST_F(DesktopPath, TheAdapterNamesStoredAchievementsOfItsOwnGameOnly) {
  // The raw pointer is kept because ownership moves to the layer on the next line, and the test
  // still has to queue reports afterwards.
  auto* api = new RecordingSteam(seen);
  run().steam().install(std::unique_ptr<RecordingSteam>(api));
  {
    // The inner block ends the adapter's life while the run goes on, so the second half can tell
    // whether its subscription went with it.
    game::Steam::SteamPlatform adapter(run());
    // The game id is 321, as app_id() returns, so the entry for 999 is dropped and one log line is
    // left.
    api->stored = {{999, "other"}, {321, "mine"}};
    const std::size_t before = seen.size();
    frames(1);  // the layer dispatches once a frame
    EXPECT_THAT(since(before), ElementsAre("log OnAchievementStored: achievement 'mine' unlocked"));
  }
  api->stored = {{321, "after"}};
  const std::size_t before = seen.size();
  frames(1);
  EXPECT_THAT(since(before), IsEmpty()) << "a gone adapter listens no more";
}

// With no API to ask, the id stays 0 and the line with the app id is not logged.
TEST_F(DesktopPath, WithoutSteamTheAdapterHasNoGameAndListensForNothing) {
  game::Steam::SteamPlatform adapter(run());
  EXPECT_EQ(adapter._cGameId, 0u);
  EXPECT_FALSE(log().contains("AppID"));
}

TEST_F(DesktopPath, TheTwelveMembersWithoutAnImplementationThrow) {
  initialise_steam();
  game::Steam::SteamPlatform adapter(run());
  game::social_local_user user;
  game::social_leaderboard board;
  // Fourteen calls cover twelve member names, because Authenticate and LoadScores have two
  // overloads. Their callbacks are written with an explicit type, since a bare {} could not choose
  // between the overloads.
  const std::vector<std::function<void()>> members = {
      [&] { adapter.localUser(); },
      [&] { adapter.Authenticate(user, game::social_platform::result_callback{}); },
      [&] { adapter.GetLoading(board); },
      [&] { adapter.Authenticate(user, std::function<void(bool, const std::string&)>{}); },
      [&] { adapter.CreateAchievement(); },
      [&] { adapter.CreateLeaderboard(); },
      [&] { adapter.LoadAchievementDescriptions({}); },
      [&] { adapter.LoadAchievements({}); },
      [&] { adapter.LoadFriends(user, {}); },
      [&] { adapter.LoadScores(board, game::social_platform::result_callback{}); },
      [&] {
        adapter.LoadScores("board", std::function<void(const std::vector<game::social_score>&)>{});
      },
      [&] { adapter.LoadUsers({}, {}); },
      [&] { adapter.ReportScore(1, "board", {}); },
      [&] { adapter.ShowLeaderboardUI(); },
  };
  // Taken after the adapter is built, so its own start-up log line does not count as an effect of
  // the members.
  const std::size_t before = seen.size();
  for (const auto& member : members) EXPECT_THROW(member(), std::logic_error);
  EXPECT_THAT(since(before), IsEmpty()) << "with no other effect";
}

// A missing member, a JSON null and an empty string are three ways to leave the reference unset,
// and all must give the same error. For the null case the component reads {"class":
// "achievements_listener", "game_api": null}.
TEST_F(DesktopPath, AListenerWithoutItsConnectionIsRefusedAtLoad) {
  struct Case {
    const char* name;
    const char* game_api;  // the member as written, or null to leave it out
  };
  const Case cases[] = {{"left out", nullptr}, {"null", "null"}, {"empty", "\"\""}};
  for (const Case& c : cases) {
    std::string component = R"({"class": "achievements_listener")";
    if (c.game_api) component += std::string(R"(, "game_api": )") + c.game_api;
    component += "}";
    const std::string text =
        R"({"objects": [{"name": "steam", "components": [{"class": "steam_connection"}, )" +
        component + "]}]}";
    std::vector<std::string> errors;
    auto data = platform::SceneData::parse_text("scenes/first.json", text,
                                                platform::SceneData::Kind::scene, errors);
    // The parse returns nothing and exactly one error, which names the file, the object, the
    // component and the field, so an author can find the entry.
    EXPECT_FALSE(data) << c.name;
    EXPECT_THAT(errors, ElementsAre(HasSubstr(
                            "scenes/first.json: object 'steam', component 'achievements_listener', "
                            "field 'game_api': must be set")))
        << c.name;
  }
  // The counterpart: the same object loads once game_api names the object that holds the
  // connection, here the listener's own. This shows that the errors above come from the unset
  // field alone.
  std::vector<std::string> errors;
  EXPECT_TRUE(platform::SceneData::parse_text(
      "scenes/first.json",
      R"({"objects": [{"name": "steam", "components": [{"class": "steam_connection"},
          {"class": "achievements_listener", "game_api": "steam"}]}]})",
      platform::SceneData::Kind::scene, errors))
      << ::testing::PrintToString(errors);
}

// The shipped first scene holds the Steam connection and the listener, switched
// on only when the run is the desktop build.
class ShippedFirstScene : public testkit::RunTest {
 protected:
  // The order matters: hooks, then content, then the desktop flag and Steam, and only then the
  // first scene, whose objects are switched by that flag and send their clears when they start.
  // Returns once the splash scene is active.
  void boot(bool desktop) {
    game::install_frontend_hooks();
    platform::ContentReport report =
        platform::load_content(run(), std::string(MURKMOOR_SOURCE_DIR) + "/content");
    ASSERT_TRUE(report.ok()) << ::testing::PrintToString(report.errors);
    if (desktop) {
      game::root::state().desktop_build = true;
      run().steam().install(std::make_unique<RecordingSteam>(seen));
    }
    run().scenes().load(report.first_scene);
    ASSERT_TRUE(
        until([&] { return run().scenes().active_scene_name() == "splash_copyright"; }, 120));
  }
  // Filled by Steam calls only, since no log sink is attached here. The expected lists below
  // therefore hold no log lines, unlike those of DesktopPath.
  std::vector<std::string> seen;
};

TEST_F(ShippedFirstScene, TheDesktopBuildRegistersTheListenerForTheRun) {
  boot(true);
  EXPECT_FALSE(game::root::state().mobile);
  ASSERT_TRUE(game::root::state().achiev_listener) << "it outlives the first scene";
  EXPECT_THAT(
      seen, ElementsAre("Clear test_id", "Clear test_achiev_stat_10", "Clear test_achiev_stat_20"));
  // Emptied so that the next check sees only what the new name causes. It goes out without a
  // frame, through a listener that came from a scene already left.
  seen.clear();
  game::root::add_achievement("StartGame");
  EXPECT_THAT(seen, ElementsAre("Set StartGame", "Store"));
}

// No Steam is installed here, so a call that reached the layer would log "refused". The absence of
// that word shows that the connection and the listener did not start.
TEST_F(ShippedFirstScene, TheTouchBuildHasNoListenerAndTouchesNoStore) {
  boot(false);
  EXPECT_TRUE(game::root::state().mobile);
  EXPECT_FALSE(game::root::state().achiev_listener);
  EXPECT_FALSE(log().contains("refused")) << "nothing reaches the Steam layer";
  game::root::add_achievement("StartGame");
  EXPECT_THAT(game::saveload_bh::get_all_achievements(), ElementsAre("StartGame"))
      << "the record still counts";
}

}  // namespace
