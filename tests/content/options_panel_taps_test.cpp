// The options panel of the shipped templates, played by taps in the kit room:
// the in-game options button (and the escape key) opens it under the camera,
// every page's controls answer where a player touches them, the panel keeps taps
// from the room behind it, and it goes when input is blocked. Subtitles off: the
// next line shows no text; another language: the next line is in it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/dev/global_development.h"
#include "engine/display/resolution_manager.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "kit_room.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/display.h"
#include "platform/services/preferences.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"
#include "support/tap_driver.h"
#include "support/test_names.h"

namespace {

using platform::Object;

// Paths handed to the panel helpers are relative to this one; at() joins them, so "back" becomes
// "Main Camera/options_panel/back".
constexpr const char* kPanel = "Main Camera/options_panel";

class OptionsPanel : public kitroom::KitRoomTest {
 protected:
  // The order matters: the display gets its modes first, the table is created after that, and the
  // room is entered last, so the panel finds the two modes ready when a test opens it.
  void SetUp() override {
    KitRoomTest::SetUp();
    // A desktop monitor's modes, the cursor on the screen's own size.
    run().display().set_resolutions({{1280, 720, 60}, {1920, 1080, 60}});
    game::resolution_manager::create_resolutions_table();
    enter();
  }
  // Looked up afresh at each call, so it gives null once the panel has gone. The tests use that as
  // their sign for open or closed and keep no pointer across a close.
  Object* panel() { return run().find(kPanel); }
  std::string at(const std::string& path) { return std::string(kPanel) + "/" + path; }
  bool tap_in_panel(const std::string& path) { return tap(at(path)); }
  // Gives false for a path that finds nothing as well as for an object switched off by itself or
  // by a parent. A control on a page that is not showing therefore counts as hidden even if its
  // own flag is on.
  bool shows(const std::string& path) {
    Object* o = find_any_object(at(path));
    return o && o->active_in_hierarchy();
  }
  Object* find_any_object(const std::string& path) { return testkit::find_any(run(), path); }
  // Takes a full path, unlike tap_in_panel() and shows(), so panel labels go through at(). The
  // object must exist and carry a UiText, since neither is checked before use.
  std::string text_of(const std::string& path) {
    return find_any_object(path)->get_component<platform::UiText>()->text();
  }
  // A failed ASSERT here leaves only this helper, not the test that called it; the test's next tap
  // then fails as well.
  void open() {
    ASSERT_TRUE(tap("game_ui/edges/options_button"));
    frames(1);
    ASSERT_TRUE(panel());
  }
  void close() {
    ASSERT_TRUE(tap_in_panel("back"));
    frames(1);
    ASSERT_FALSE(panel());
  }
  // The key is held for one frame and up for the next, so that two calls in a row count as two
  // separate presses and not as one long one.
  void escape() {
    run().input().press_key("escape");
    frames(1);
    run().input().release_key("escape");
    frames(1);
  }
  // The player's line as the label shows it, while it shows.
  std::string look_at_crate() {
    // The marker keeps "no line began" apart from a line whose label is empty. The subtitles test
    // expects "", which this early return could never satisfy.
    if (!verb("crate", "look") || !until_line()) return "(no line)";
    frames(2);
    std::string shown = text_of("game_ui/lines/txt_player");
    settle();
    return shown;
  }
};

TEST_F(OptionsPanel, TheVideoPageStepsAppliesAndSwitchesByTaps) {
  open();
  EXPECT_EQ(text_of(at("video/resolution/text")), "1920 x 1080 @ 60Hz");
  EXPECT_FALSE(shows("video/apply"));
  ASSERT_TRUE(tap_in_panel("video/resolution"));
  // With two modes, one step from 1920 x 1080 lands on 1280 x 720 whichever way the list runs.
  // Only the label and the apply button change here; the request list stays empty until apply is
  // tapped, and then holds exactly one entry.
  EXPECT_EQ(text_of(at("video/resolution/text")), "1280 x 720 @ 60Hz");
  EXPECT_TRUE(shows("video/apply"));
  EXPECT_TRUE(run().display().resolution_requests().empty()) << "the display is unchanged";
  ASSERT_TRUE(tap_in_panel("video/apply"));
  ASSERT_EQ(run().display().resolution_requests().size(), 1u);
  EXPECT_EQ(run().display().current_resolution().width, 1280);
  EXPECT_FALSE(shows("video/apply"));

  EXPECT_FALSE(shows("video/windowed/indicator")) << "full screen at start";
  ASSERT_TRUE(tap_in_panel("video/windowed"));
  EXPECT_FALSE(run().display().fullscreen());
  EXPECT_TRUE(shows("video/windowed/indicator"));
  EXPECT_TRUE(log().contains("fullscreen: False"));

  // The starting state is read from the display, not assumed, and the later checks are relative to
  // it: a count of 0 must become 1, and any other count must become 0, with the indicator
  // following.
  const bool vsync = run().display().vsync_count() != 0;
  EXPECT_EQ(shows("video/vsync/indicator"), vsync);
  ASSERT_TRUE(tap_in_panel("video/vsync"));
  EXPECT_EQ(run().display().vsync_count(), vsync ? 0 : 1);
  EXPECT_EQ(shows("video/vsync/indicator"), !vsync);
  EXPECT_TRUE(run().prefs().flushed().contains("vsync"));
  close();
}

TEST_F(OptionsPanel, SubtitlesAndLanguageShowFromTheNextLineOn) {
  EXPECT_EQ(look_at_crate(), "A box full of old wizard hats. They're all slightly spout-shaped.");

  open();
  ASSERT_TRUE(tap_in_panel("tab_gameplay"));
  frames(1);  // the page's controls start
  EXPECT_FALSE(shows("video"));
  EXPECT_TRUE(shows("gameplay/subtitles/indicator"));
  ASSERT_TRUE(tap_in_panel("gameplay/subtitles"));
  EXPECT_FALSE(g().subtitles_on);
  EXPECT_FALSE(shows("gameplay/subtitles/indicator"));
  close();
  // An empty string, not "(no line)", is the point: the line did start, and only its text is
  // missing.
  EXPECT_EQ(look_at_crate(), "") << "the line is spoken without its text";

  open();
  ASSERT_TRUE(tap_in_panel("tab_gameplay"));
  // The second tap turns subtitles on again. Without it the last look at the crate would give ""
  // in any language.
  ASSERT_TRUE(tap_in_panel("gameplay/subtitles"));
  // The pointer is kept over the language change on purpose: the same flag object must swap its
  // sprite from "flags/en" to "flags/ru".
  Object* flag = find_any_object(at("gameplay/text_flag"));
  EXPECT_EQ(flag->get_component<platform::SpriteRenderer>()->sprite()->name, "flags/en");
  ASSERT_TRUE(tap_in_panel("gameplay/text_language_next"));
  EXPECT_EQ(g().language_selected, 1);
  EXPECT_EQ(flag->get_component<platform::SpriteRenderer>()->sprite()->name, "flags/ru");
  EXPECT_EQ(text_of(at("gameplay/subtitles_label")), "СУБТИТРЫ") << "labels follow at once";
  EXPECT_EQ(std::get<int>(run().prefs().written().at("text_language")), 1);
  // The voice starts at index 0, so a step back has to wrap. The result 1 is the last index, and
  // the text language, also 1 by now, is chosen separately.
  ASSERT_TRUE(tap_in_panel("gameplay/voice_language_prev"));
  EXPECT_EQ(g().voice_selected, 1) << "back from the first voice wraps to the last";
  EXPECT_EQ(find_any_object(at("gameplay/voice_flag"))
                ->get_component<platform::SpriteRenderer>()
                ->sprite()
                ->name,
            "flags/ru");
  close();
  EXPECT_EQ(look_at_crate(),
            "Коробка со старыми колпаками волшебника. Все слегка похожи на носик чайника.");
}

TEST_F(OptionsPanel, TheSoundPageMutesAndSetsAChannel) {
  open();
  ASSERT_TRUE(tap_in_panel("tab_sound"));
  frames(1);  // the page's controls start
  EXPECT_FALSE(shows("sound/mute_music/indicator"));
  ASSERT_TRUE(tap_in_panel("sound/mute_music"));
  EXPECT_TRUE(game::music_manager::get_music_mute());
  EXPECT_TRUE(shows("sound/mute_music/indicator"));
  // A drag along the effects bar from its start to three quarters of it.
  Object* bar = find_any_object(at("sound/fx_slider/bar"));
  const platform::Vec3 start = bar->position();
  // The bar shows the stored volume as its scale; the slider's length is its full width.
  const float width =
      bar->get_component<platform::SpriteRenderer>()->bounds().size().x / bar->local_scale().x;
  // Dividing the drawn width by the scale undoes the stored volume. If the bar is drawn 2 units
  // wide at scale 0.5, the full width is 4 and the drag ends 3 units from the start, which is
  // 0.75. It begins 0.1 inside the bar, not on its very edge, and the check allows 0.03 either
  // way.
  testkit::drag_world(run(), {start.x + 0.1f, start.y}, {start.x + width * 0.75f, start.y});
  EXPECT_NEAR(game::music_manager::get_fx_volume(true), 0.75f, 0.03f);
}

TEST_F(OptionsPanel, EscapeOpensOnePanelAndTheBackButtonClosesIt) {
  escape();
  escape();
  // The children are counted because find() would return one panel even if two were there. A panel
  // already being destroyed can still be listed under the camera, so it is left out of the count.
  int panels = 0;
  Object* camera = run().find("Main Camera");
  for (int i = 0; i < camera->child_count(); ++i)
    panels += camera->child(i)->name() == "options_panel" && !camera->child(i)->destroying();
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(panel()->local_position(), (platform::Vec3{0, 0, 0.5f}));
  close();
}

TEST_F(OptionsPanel, WhileOpenTheRoomBehindTakesNoTap) {
  // Held by value before the panel opens, so the comparison after settle() would show any walk the
  // tap had started.
  const platform::Vec3 before = player()->object().position();
  open();
  // It is not enough that the player stays put: the tap must also be seen to land on the blocker,
  // or a tap that hit nothing would pass too.
  EXPECT_TRUE(tap_world_reaching({3, -3}, at("blocker")));
  settle();
  EXPECT_EQ(player()->object().position(), before) << "the player did not walk";
  EXPECT_TRUE(tap_world_reaching({-5, -1.2f}, at("blocker"))) << "nor does the crate take it";
}

TEST_F(OptionsPanel, BlockedInputHidesTheButtonAndClosesThePanel) {
  open();
  game::root::set_Input_blocked(true);
  frames(1);
  EXPECT_FALSE(panel());
  escape();
  EXPECT_FALSE(panel()) << "the escape key is off with the button";
  game::root::set_Input_blocked(false);
  // The button needs a frame to come back after the block is lifted. The escape that follows shows
  // that blocking leaves nothing switched off for good.
  frames(1);
  escape();
  EXPECT_TRUE(panel());
}

TEST_F(OptionsPanel, TheVoiceCheckEntryShowsOnlyWithTheDevelopmentSwitch) {
  open();
  ASSERT_TRUE(tap_in_panel("tab_gameplay"));
  EXPECT_FALSE(shows("gameplay/dialog_check")) << "the shipped switch hides it";
  close();
  // The function returns a reference, so this assignment changes the switch itself. The panel is
  // closed before and opened after it, so the entry is judged on a newly opened panel.
  game::global_development::hide_develop_tools() = false;
  open();
  ASSERT_TRUE(tap_in_panel("tab_gameplay"));
  ASSERT_TRUE(tap_in_panel("gameplay/dialog_check"));
  EXPECT_TRUE(until([&] { return run().scenes().active_scene_name() == "dialog_check"; }, 600));
}

TEST_F(OptionsPanel, TheExitPageGoesToTheMainMenuAfterAConfirmedNothing) {
  open();
  ASSERT_TRUE(tap_in_panel("tab_exit"));
  ASSERT_TRUE(tap_in_panel("exit/exit_game"));
  EXPECT_TRUE(shows("exit/confirm"));
  ASSERT_TRUE(tap_in_panel("exit/confirm/no"));
  EXPECT_FALSE(shows("exit/confirm"));
  // Answering no leaves the exit page open, so this button can be tapped straight away. It asks
  // for no confirmation of its own; the scene change is awaited, as it need not happen within one
  // frame.
  ASSERT_TRUE(tap_in_panel("exit/to_main"));
  EXPECT_TRUE(until([&] { return run().scenes().active_scene_name() == "main_menu"; }, 600));
}

}  // namespace

namespace {

class OptionsAtZoom : public kitroom::KitRoomTest, public ::testing::WithParamInterface<float> {};

TEST_P(OptionsAtZoom, TheButtonAndThePanelsControlsStayInReach) {
  // Set before enter(), so the room is entered at this view size. This fixture shares none of the
  // helpers above and builds its panel paths by hand.
  zoom = GetParam();
  enter();
  ASSERT_TRUE(tap("game_ui/edges/options_button"));
  frames(2);
  // Each tab is tapped while another page is open, which proves the tabs reachable from every page
  // visited. The loop ends on the exit page, so the video tab is tapped once more before its
  // controls are checked.
  for (const char* page : {"tab_video", "tab_sound", "tab_gameplay", "tab_exit"}) {
    ASSERT_TRUE(tap(std::string(kPanel) + "/" + page));
    frames(1);
  }
  ASSERT_TRUE(tap(std::string(kPanel) + "/tab_video"));
  frames(1);
  for (const char* control : {"video/resolution", "video/windowed", "video/vsync", "achievements",
                              "back", "tab_sound", "tab_gameplay", "tab_exit"})
    EXPECT_EQ(testkit::tap_fault(run(), *object(std::string(kPanel) + "/" + control)), "")
        << control;
}

INSTANTIATE_TEST_SUITE_P(ViewSizes, OptionsAtZoom, ::testing::Values(4.0f, 5.0f, 6.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // std::to_string(6.5f) gives "6.500000", and a test name may not hold a
                           // dot or a space, so the text goes through test_name() first.
                           return testkit::test_name("size " + std::to_string(info.param));
                         });

}  // namespace
