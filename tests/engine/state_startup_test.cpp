// Start-up: the order of its steps, the six fresh slots, the preferences it reads
// and the scene it opens; the debug start; the scene-start switches.
#include <gtest/gtest.h>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/dev/global_development.h"
#include "engine/dev/hide_dev_tools.h"
#include "engine/display/resolution_manager.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/switches/Disable_on_events.h"
#include "engine/switches/Enable_on_event.h"
#include "engine/switches/RinoPhoto_change_use_on_events.h"
#include "engine/switches/disable_firefly_on_event.h"
#include "engine/text/Localization_dictionary.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/cloud_check.h"
#include "platform/services/display.h"
#include "platform/services/preferences.h"
#include "support/game_fixture.h"

namespace {

using game::root;

// Runs the engine's start-up with chosen inputs, then tests the switches that act when a scene
// starts. Start-up tests set preferences, the cloud status or the debug flags first, because
// start_game reads them while it runs; afterwards they look at the root state, the save slots and
// the active scene. Switch tests have the game started in SetUp, record events or items, add a
// component and, in most cases, run a frame before looking at the result. All of them work on the
// shared root state, so loops that need a clean record restart the run for each case.
class StartupTest : public testkit::GameTest {};

TEST_F(StartupTest, RunsItsStepsInOrderWithTheAchievementStoreBeforeTheTextTable) {
  // The recording goes in first, because the assignment after it replaces just one hook and leaves
  // the others writing to calls. The other way round, the recording could overwrite that probe.
  testkit::record_hooks(calls);
  // Each later step leaves a mark the hooks can see when they run.
  game::engine_hooks::current().social_manager_init = [this] {
    calls.add("hook.social_manager_init");
    calls.add(std::string("table filled: ") +
              (game::Localization_dictionary::localizedText().Count() > 0 ? "yes" : "no"));
    calls.add(std::string("mobile: ") + (g().mobile ? "yes" : "no"));
    calls.add("slots: " + std::to_string(game::saveload_bh::state().savedGames.size()));
  };
  // A different timeout is set beforehand, so finding kSleepNever afterwards shows that start-up
  // changed it.
  run().display().set_sleep_timeout(30);
  start_game();
  // The marks give the order: mobile is already set when the hook runs, while the text table and
  // the save slots are still empty and get filled later. Moving either of those steps ahead of the
  // hook changes "no" or "0" here.
  EXPECT_EQ(calls.calls,
            (std::vector<std::string>{"hook.social_manager_instance", "hook.social_manager_init",
                                      "table filled: no", "mobile: yes", "slots: 0"}));
  // A lower bound is used, so texts can be added to the table without touching the test.
  EXPECT_GT(game::Localization_dictionary::localizedText().Count(), 4000);
  EXPECT_EQ(run().display().sleep_timeout(), platform::Display::kSleepNever);
  // With no save file the six slots are created all the same, and the current one is the last,
  // index 5.
  EXPECT_EQ(game::saveload_bh::state().savedGames.size(), 6u);
  EXPECT_EQ(game::saveload_bh::state().current_save, 5);
  EXPECT_EQ(run().scenes().active_scene_name(), "splash_copyright");
  EXPECT_TRUE(log().contains("No SaveFile Found!"));
  EXPECT_EQ(g().instance.get(), root_component());
}

TEST_F(StartupTest, ReadsTheRatingPromptStateAndTheLanguages) {
  // The four preferences get four different numbers, 2, 3, 1 and 0, so a value read into the wrong
  // field would show. Subtitles are stored as an integer, where 0 means off.
  run().prefs().set_int("rate_us_state", 2);
  run().prefs().set_int("text_language", 3);
  run().prefs().set_int("voice_language", 1);
  run().prefs().set_int("subtitles", 0);
  start_game();
  EXPECT_EQ(root_component()->rate_us_state(), 2);
  EXPECT_EQ(g().language_selected, 3);
  EXPECT_EQ(g().voice_selected, 1);
  EXPECT_FALSE(g().subtitles_on);
}

TEST_F(StartupTest, LogsAFailedCloudCheckOnlyWhenItAnswers) {
  struct Case {
    int status;
    int error_lines;
  };
  // Status 0 logs nothing, while status 3 is written once with its number in the line.
  for (Case c : {Case{0, 0}, Case{3, 1}}) {
    restart({});
    run().cloud().set_status(c.status);
    // The answer is held back five frames so that start_game returns before it arrives. The check
    // has then started but not answered, and six more frames are enough to see what it logs.
    run().cloud().set_delay_frames(5);
    start_game();
    EXPECT_EQ(run().cloud().checks_started(), 1);
    frames(6);
    EXPECT_EQ(log().count("check failed with status " + std::to_string(c.status)), c.error_lines)
        << "status " << c.status;
  }
}

TEST_F(StartupTest, DebugStartGivesTheDevelopmentItemsAndTheTestModeState) {
  // Both flags must be set before start_game, which picks the scene, the items and the events by
  // them.
  g().debug_game = true;
  g().test_mode = 3;
  start_game();
  EXPECT_EQ(run().scenes().active_scene_name(), "cid_castle_front_blocked");
  EXPECT_EQ(root::get_item("romkeys")->quantity, 3);
  // Items are indexed from 0, so with nine held the cafe sits at index 8, after the eight
  // development items.
  EXPECT_EQ(root::get_item_count(), 9) << "eight development items and the cafe";
  EXPECT_EQ(root::get_item(8)->name, "cafe_muerte");
  const auto& events = current().saved_events;
  // This stops the test on a wrong size, since front and back on an empty list would be undefined
  // behaviour.
  ASSERT_EQ(events.size(), 26u);
  EXPECT_EQ(events.front(), "act2");
  EXPECT_EQ(events.back(), "cid_intro");
  EXPECT_EQ(g().player_spawn, "step_position_romeros");
}

TEST_F(StartupTest, TheShippedBuildSwitchesAreSet) {
  start_game();
  EXPECT_TRUE(g().mobile);
  EXPECT_FALSE(g().debug_game);
  // The switch is on, yet the item list stays empty: it takes effect only together with
  // debug_game.
  EXPECT_TRUE(g().development_items);
  EXPECT_TRUE(game::global_development::hide_develop_tools());
  EXPECT_EQ(current().get_item_count(), 0) << "no development items without the debug start";
  EXPECT_EQ(g().player_text_color, (platform::Color{1.0f, 0.9215686f, 0.0156863f, 1.0f}));
}

// Starts the game before each test, so that the root state is there to take events and items.
class SwitchTest : public testkit::GameTest {
 protected:
  void SetUp() override { start_game(); }
};

TEST_F(SwitchTest, DisableOnEventsKeepsItsObjectWhileAnyFlagIsMissing) {
  struct Case {
    std::vector<std::string> recorded;
    std::vector<std::string> listed;
    bool enamble;
    bool active;
  };
  // In the first row e2 is missing, so the object stays. An empty list counts as complete and
  // turns the object off, as the third row shows; enamble reverses that outcome in the fourth.
  const Case cases[] = {
      {{"e1"}, {"e1", "e2"}, false, true},
      {{"e1", "e2"}, {"e1", "e2"}, false, false},
      {{}, {}, false, false},
      {{}, {}, true, true},
  };
  for (const Case& c : cases) {
    // Recorded events live in the shared state, so each row starts over. Otherwise the e1 of the
    // first row would still be there in the later ones.
    restart({});
    start_game();
    for (const auto& e : c.recorded) root::add_event(e);
    auto* hole = add<game::HoleNodeGrid>("hole");
    auto* sw = add<game::Disable_on_events>("switch");
    // The switch acts during the next frame, so its fields may be filled after it is added but not
    // after that frame.
    sw->events_disable = c.listed;
    sw->enamble = c.enamble;
    sw->hole = hole;
    frames(1);
    EXPECT_EQ(sw->object().active_self(), c.active) << ::testing::PrintToString(c.recorded);
    // The hole follows the switch's own object: both stay on or both go off.
    EXPECT_EQ(hole->active, c.active);
  }
}

TEST_F(SwitchTest, EnableOnEventActivatesItsTargetOnlyForARecordedFlag) {
  // An event really called "none" is recorded, and the switch still must not fire: that name means
  // no event even when the record holds it.
  root::add_event("none");
  root::add_event("door_open");
  struct Case {
    const char* event;
    bool active;
  };
  for (Case c : {Case{"none", false}, Case{"door_open", true}, Case{"other", false}}) {
    platform::Object* target = run().create_object(std::string("target_") + c.event);
    // The target starts off, so only the switch can have turned it on.
    target->set_active(false);
    auto* sw = add<game::Enable_on_event>("switch");
    sw->go = target;
    sw->event_name = c.event;
    frames(1);
    EXPECT_EQ(target->active_self(), c.active) << c.event;
  }
}

TEST_F(SwitchTest, FireflyAndPhotoPileReadTheirFlags) {
  auto* firefly = add<game::disable_firefly_on_event>("firefly");
  EXPECT_TRUE(firefly->object().active_self());
  // This switch reads its flag as soon as it is added, with no frame in between. The event
  // therefore has to be recorded before the second firefly is created.
  root::add_event("city_fire_enabled");
  auto* late = add<game::disable_firefly_on_event>("firefly2");
  EXPECT_FALSE(late->object().active_self());

  platform::Object* pile = run().create_object("pile");
  auto* hotspot = pile->add_component<testkit::RecordingHotspot>();
  hotspot->can_be_use = true;
  // An existing refusal line shows whether the component replaces it. Holding the letter only
  // turns can_be_use off, so "old" must survive.
  hotspot->cant_use_dialog = {"old"};
  pile->add_component<game::RinoPhoto_change_use_on_events>();
  root::add_item("rino_love_letter", 1, false);
  frames(1);
  EXPECT_FALSE(hotspot->can_be_use);
  EXPECT_EQ(hotspot->cant_use_dialog, std::vector<std::string>{"old"});

  platform::Object* pile2 = run().create_object("pile2");
  auto* hotspot2 = pile2->add_component<testkit::RecordingHotspot>();
  hotspot2->can_be_use = true;
  pile2->add_component<game::RinoPhoto_change_use_on_events>();
  // The letter is taken away so that the event alone blocks the second pile. Unlike the letter,
  // the event also sets the refusal line.
  root::remove_item("rino_love_letter", 1);
  root::add_event("rinobrokenstaff");
  frames(1);
  EXPECT_FALSE(hotspot2->can_be_use);
  EXPECT_EQ(hotspot2->cant_use_dialog, std::vector<std::string>{"wildlife_photo_pile_nograb_b"});

  add<game::RinoPhoto_change_use_on_events>("no_hotspot");
  frames(1);  // nothing to change, nothing breaks
}

TEST_F(SwitchTest, DevToolsHideOnlyWhileBothSwitchesAreOn) {
  struct Case {
    bool global;
    bool hide_this;
    float alpha;
  };
  for (Case c : {Case{true, true, 0.0f}, Case{true, false, 1.0f}, Case{false, true, 1.0f}}) {
    game::global_development::hide_develop_tools() = c.global;
    // Built inactive, so that the create hook runs with the field set.
    platform::Object* o = run().create_object("tool");
    o->set_active(false);
    auto* sprite = o->add_component<platform::SpriteRenderer>();
    o->add_component<game::hide_dev_tools>()->hide_this = c.hide_this;
    // Both switches are read during activation, so the alpha can be checked at once, without
    // running a frame.
    o->set_active(true);
    EXPECT_EQ(sprite->alpha(), c.alpha) << c.global << c.hide_this;
  }
}

TEST_F(SwitchTest, ObjectRepositoryRegistersAtItsSceneStart) {
  auto* repo = add<game::Obj_repository>("repo");
  // Adding the component does not register it. The pointer is filled during the first frame, so
  // anything that runs earlier finds it empty.
  EXPECT_FALSE(g().Obj_repo);
  frames(1);
  EXPECT_EQ(g().Obj_repo.get(), repo);
}

}  // namespace
