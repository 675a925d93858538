// The options menu's controls under a real pointer: the resolution stepper and
// its apply button, full screen, vertical sync with its flushed preference,
// subtitles with the gameplay preferences, the language flags, and the in-game
// options button with its panel (the escape key, the toggle, and the panel going
// when the button is switched off).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "effects_pointer_kit.h"
#include "engine/display/resolution_manager.h"
#include "engine/root/root.h"
#include "frontend/options/btn_apply_video_settings.h"
#include "frontend/options/btn_change_resolution.h"
#include "frontend/options/btn_create_options_ingame.h"
#include "frontend/options/btn_fullscreen.h"
#include "frontend/options/btn_subtitles_on_off.h"
#include "frontend/options/btn_vsync_on_off.h"
#include "frontend/options/options_flag_selector.h"
#include "frontend/widgets/btn_mouse_over_color.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/scene_data/scene_data.h"
#include "platform/services/display.h"
#include "platform/services/preferences.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"
#include "support/pointer_driver.h"

namespace {

using platform::Object;
using platform::Resolution;

// Drives the options widgets through taps at world positions, with each button of a test set apart
// from the others so that a tap hits only the one meant. A test offers display modes if it needs
// them, adds the widgets with their references, and runs a frame so that they start. Effects are
// then read from the display, the preferences, the shared game state and the objects' active
// flags. OptionsButton builds on this set-up for the in-game panel.
class OptionsControls : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    frontend_kit::add_main_camera(run());
  }
  // The display offers these modes; the cursor starts on the screen's own size.
  void offer(std::vector<Resolution> modes) {
    run().display().set_resolutions(std::move(modes));
    // The table is made from the display's modes, so it has to be rebuilt after they are set;
    // otherwise the stepper would walk through the earlier ones.
    game::resolution_manager::create_resolutions_table();
  }
  Object* button(const std::string& name, platform::Vec3 at) {
    return frontend_kit::add_clickable(run(), name, at);
  }
  // A bare object is enough, since the switches show their state only by turning it active or
  // inactive.
  Object* indicator(const std::string& name) { return run().create_object(name); }
  void tap(platform::Vec2 at) { testkit::tap_world(run(), at); }
  platform::Display& display() { return run().display(); }
};

TEST_F(OptionsControls, AStepOnlyShowsTheResolutionAndApplyTakesIt) {
  // The refresh rates differ so that the label has to take the rate of the mode it shows. The
  // screen's own size stands last, which makes the very first step wrap round to 1280 x 720.
  offer({{1280, 720, 60}, {1600, 900, 75}, {1920, 1080, 60}});
  Object* stepper = button("stepper", {0, 0, 0});
  auto* text = run().create_object("text")->add_component<platform::UiText>();
  Object* apply = button("apply", {4, 0, 0});
  auto* apply_text = apply->add_component<platform::UiText>();
  auto* colour = apply->add_component<game::btn_mouse_over_color>();
  colour->_main_text = apply_text;
  colour->_color_actual = {1, 1, 1, 1};
  apply->add_component<game::btn_apply_video_settings>()->_script_change_color = colour;
  // Hidden from the start, so that the first step is seen to bring it up.
  apply->set_active(false);
  auto* step = stepper->add_component<game::btn_change_resolution>();
  step->show_ress_txt = text;
  step->btn_apply_resolution = apply;
  frames(1);
  EXPECT_EQ(text->text(), "1920 x 1080 @ 60Hz") << "the screen's own size when it starts";

  // Four steps through three modes wrap twice, once at the start and once at the end, and stop on
  // 1280 x 720. That is the mode the apply button must then request.
  const std::vector<std::string> shown = {"1280 x 720 @ 60Hz", "1600 x 900 @ 75Hz",
                                          "1920 x 1080 @ 60Hz", "1280 x 720 @ 60Hz"};
  for (const std::string& s : shown) {
    tap({0, 0});
    EXPECT_EQ(text->text(), s) << "back to the first after the last";
    EXPECT_TRUE(apply->active_self());
  }
  EXPECT_TRUE(display().resolution_requests().empty()) << "nothing is applied by a step";

  // Read before the tap, since applying a resolution must pass on the current full-screen state
  // and not change it.
  const bool fullscreen = game::resolution_manager::state().fullscreen;
  // Red stands for a highlight left by the pointer; applying must put back the white held in
  // _color_actual.
  apply_text->set_color({1, 0, 0, 1});
  tap({4, 0});
  // The lines below index the list, so a missing request has to end the test here.
  ASSERT_EQ(display().resolution_requests().size(), 1u);
  EXPECT_EQ(display().resolution_requests()[0].width, 1280);
  EXPECT_EQ(display().resolution_requests()[0].height, 720);
  EXPECT_EQ(display().resolution_requests()[0].fullscreen, fullscreen);
  EXPECT_EQ(display().current_resolution(), (Resolution{1280, 720, 60}));
  EXPECT_FALSE(apply->active_self()) << "the apply button hides until the next step";
  EXPECT_EQ(apply_text->color(), (platform::Color{1, 1, 1, 1})) << "its resting colour again";
  EXPECT_TRUE(game::resolution_manager::state().redraw_inventory);
}

TEST_F(OptionsControls, WithoutItsTextTheStepperStillSteps) {
  offer({{1280, 720, 60}, {1920, 1080, 60}});
  // show_ress_txt stays null, so the step can only be seen in res_actual, which wraps from 1920 x
  // 1080 to the first mode.
  auto* step = button("stepper", {0, 0, 0})->add_component<game::btn_change_resolution>();
  frames(1);
  tap({0, 0});
  EXPECT_EQ(step->res_actual, (Resolution{1280, 720, 60}));
}

TEST_F(OptionsControls, FullScreenFlipsAppliesTheSteppedResolutionAndShowsWindowed) {
  offer({{1280, 720, 60}, {1920, 1080, 60}});
  Object* stepper = button("stepper", {0, 0, 0});
  Object* apply = indicator("apply");
  apply->set_active(false);
  stepper->add_component<game::btn_change_resolution>()->btn_apply_resolution = apply;
  Object* windowed = indicator("windowed");
  button("fullscreen", {4, 0, 0})->add_component<game::btn_fullscreen>()->indicator = windowed;
  frames(1);
  ASSERT_TRUE(game::resolution_manager::state().fullscreen);
  EXPECT_FALSE(windowed->active_self());

  tap({0, 0});  // a step to 1280 x 720, not applied
  tap({4, 0});
  EXPECT_FALSE(game::resolution_manager::state().fullscreen);
  EXPECT_TRUE(windowed->active_self()) << "shown while windowed";
  EXPECT_TRUE(log().contains("fullscreen: False"));
  // Two taps but one request: the step made none, and the full-screen switch sent the stepped size
  // together with the new mode.
  ASSERT_EQ(display().resolution_requests().size(), 1u);
  EXPECT_EQ(display().resolution_requests()[0].width, 1280) << "the stepped one, at once";
  EXPECT_FALSE(display().resolution_requests()[0].fullscreen);
  EXPECT_TRUE(apply->active_self()) << "the switch leaves the apply button alone";
  tap({4, 0});
  EXPECT_TRUE(log().contains("fullscreen: True"));
  EXPECT_FALSE(windowed->active_self());
  // The newest request is the last in the list; the second tap has switched full screen on again.
  EXPECT_TRUE(display().resolution_requests().back().fullscreen);
}

TEST_F(OptionsControls, VerticalSyncTogglesItsCountAndFlushesIt) {
  struct Case {
    int start;
    std::vector<int> counts;  // after each tap
  };
  // Any count but 0 is on, so a start at 2 goes to 0 first. Switching on again gives 1, not the 2
  // it started from.
  for (const Case& c : {Case{2, {0, 1}}, Case{0, {1, 0}}, Case{1, {0, 1}}}) {
    display().set_vsync_count(c.start);
    Object* shown = indicator("vsync_shown");
    Object* b = button("vsync", {0, 0, 0});
    b->add_component<game::btn_vsync_on_off>()->indicator = shown;
    frames(1);
    EXPECT_EQ(shown->active_self(), c.start != 0);
    for (int count : c.counts) {
      // Taken anew before every tap, so each tap must account for exactly one flush.
      const int flushes = run().prefs().flush_count();
      tap({0, 0});
      EXPECT_EQ(display().vsync_count(), count) << "from " << c.start;
      EXPECT_EQ(shown->active_self(), count != 0);
      EXPECT_EQ(run().prefs().flush_count(), flushes + 1) << "flushed at once";
      EXPECT_EQ(std::get<int>(run().prefs().flushed().at("vsync")), count);
    }
    // The next case puts a button of the same name at the same spot, so the old one must be gone,
    // after a frame, before the next tap.
    b->destroy();
    shown->destroy();
    frames(1);
  }
}

TEST_F(OptionsControls, SubtitlesOffWritesTheGameplayPreferencesWithoutAFlush) {
  // The two languages get different values, so that preferences written under each other's key
  // would be noticed.
  g().language_selected = 3;
  g().voice_selected = 1;
  Object* shown = indicator("subtitles_shown");
  button("subtitles", {0, 0, 0})->add_component<game::btn_subtitles_on_off>()->indicator = shown;
  frames(1);
  ASSERT_TRUE(g().subtitles_on);
  EXPECT_TRUE(shown->active_self());
  const int flushes = run().prefs().flush_count();
  tap({0, 0});
  EXPECT_FALSE(g().subtitles_on);
  EXPECT_FALSE(shown->active_self());
  // written() holds what has been set and flushed() what has been stored for good. Subtitles reach
  // only the first, while the vertical sync switch sends its value to both.
  const platform::PrefMap& written = run().prefs().written();
  EXPECT_EQ(std::get<int>(written.at("voice_language")), 1);
  EXPECT_EQ(std::get<int>(written.at("text_language")), 3);
  EXPECT_EQ(std::get<int>(written.at("subtitles")), 0);
  EXPECT_EQ(run().prefs().flush_count(), flushes);
  EXPECT_FALSE(run().prefs().flushed().contains("subtitles")) << "lost if the game is killed now";
  tap({0, 0});
  EXPECT_TRUE(g().subtitles_on);
  EXPECT_EQ(std::get<int>(run().prefs().written().at("subtitles")), 1);
}

TEST_F(OptionsControls, ASubtitlesSwitchWithoutIndicatorRemovesItself) {
  Object* b = button("subtitles", {0, 0, 0});
  b->add_component<game::btn_subtitles_on_off>();
  // The frames let the switch start, find no indicator and take its object away. The tap then
  // falls on an empty spot, and subtitles stay on.
  frames(2);
  EXPECT_EQ(run().find("subtitles"), nullptr);
  tap({0, 0});
  EXPECT_TRUE(g().subtitles_on);
}

TEST_F(OptionsControls, TheFlagFollowsTheLanguageIndex) {
  std::vector<platform::SpriteRef> flags;
  for (const char* n : {"en", "ru", "es", "fr", "de", "it"})
    flags.push_back(run().render().register_sprite(std::string("flag/") + n, 10, 10));
  // A sprite that is not among the flags, so that a selector putting up its first flag can be told
  // from one that did nothing.
  const platform::SpriteRef scene_sprite = run().render().register_sprite("scene_sprite", 10, 10);
  Object* text_flag = run().create_object("text_flag");
  auto* text_renderer = text_flag->add_component<platform::SpriteRenderer>();
  text_renderer->set_sprite(scene_sprite);
  auto* text_selector = text_flag->add_component<game::options_flag_selector>();
  text_selector->flags = flags;
  Object* voice_flag = run().create_object("voice_flag");
  auto* voice_renderer = voice_flag->add_component<platform::SpriteRenderer>();
  voice_renderer->set_sprite(scene_sprite);
  auto* voice_selector = voice_flag->add_component<game::options_flag_selector>();
  voice_selector->flags = {flags[0], flags[1]};
  // Makes this selector follow voice_selected instead of language_selected. Its list of two flags
  // also gives it a lower limit than the six of the text flag.
  voice_selector->text_flag = false;
  frames(1);
  EXPECT_EQ(text_renderer->sprite(), scene_sprite)
      << "index 0 at the first check puts up nothing: the scene's sprite stays";

  struct Step {
    int text, voice;
    const char* text_shown;
    const char* voice_shown;
  };
  // The order matters, as each row starts from the sprites the row before has left. In the third,
  // 7 is past six flags and 3 is past two, so both keep the English flag put up by the second.
  const Step steps[] = {
      {4, 1, "flag/de", "flag/ru"},
      {0, 0, "flag/en", "flag/en"},  // 0 after another index puts up the first flag
      {7, 3, "flag/en", "flag/en"},  // past the flags: unchanged
      {5, 1, "flag/it", "flag/ru"},
  };
  for (const Step& s : steps) {
    g().language_selected = s.text;
    g().voice_selected = s.voice;
    frames(1);
    EXPECT_EQ(text_renderer->sprite()->name, s.text_shown) << s.text;
    EXPECT_EQ(voice_renderer->sprite()->name, s.voice_shown) << s.voice;
    // The index is remembered even when no flag belongs to it: after the third row it is 7
    // although the sprite has not changed.
    EXPECT_EQ(text_selector->flag_indx, s.text);
  }
}

// The in-game options button with a small panel template.
class OptionsButton : public OptionsControls {
 protected:
  // The base set-up comes first because the panel is hung under the camera it adds. The template
  // has to be registered before any test opens the panel, since the button knows it only by its
  // path.
  void SetUp() override {
    OptionsControls::SetUp();
    std::vector<std::string> errors;
    auto panel = platform::SceneData::parse_text(
        "resources/templates/panel.json", R"({"kind": "template", "objects": [{"name": "panel"}]})",
        platform::SceneData::Kind::template_tree, errors);
    ASSERT_TRUE(panel) << ::testing::PrintToString(errors);
    panel->register_template(run(), "templates/panel");
    // A parent for the button, so that a test can switch it off from above without touching the
    // button's own active flag.
    edges = run().create_object("edges");
    options = frontend_kit::add_clickable(run(), "options", {6, 3, 0});
    options->set_parent(edges, true);
    add_input_controller();
    button_ = options->add_component<game::btn_create_options_ingame>();
    button_->options_panel.path = "templates/panel";
    frames(1);
  }
  // The release and its frame are part of the press: without them a second call would find the key
  // still down and not count as a new press.
  void escape() {
    run().input().press_key("escape");
    frames(1);
    run().input().release_key("escape");
    frames(1);
  }
  // The open panels, wherever they were put.
  std::vector<Object*> panels() {
    // Walks the whole tree from every root with a stack of its own, so a panel is found whichever
    // parent it has. The order of the results means nothing, and tests take front() only when
    // there is a single panel.
    std::vector<Object*> out;
    std::vector<Object*> stack(run().roots().begin(), run().roots().end());
    while (!stack.empty()) {
      Object* o = stack.back();
      stack.pop_back();
      // Skips the object together with its children, so a panel on its way out is not counted even
      // before it is really gone.
      if (o->destroying()) continue;
      if (o->name() == "panel") out.push_back(o);
      for (int i = 0; i < o->child_count(); ++i) stack.push_back(o->child(i));
    }
    return out;
  }
  Object* edges = nullptr;
  Object* options = nullptr;
  game::btn_create_options_ingame* button_ = nullptr;
};

TEST_F(OptionsButton, ATapOrEscapeOnlyOpensOnePanelUnderTheCamera) {
  // Two presses, because one could not tell opening from toggling: if escape toggled, the second
  // would leave no panel.
  escape();
  escape();
  ASSERT_EQ(panels().size(), 1u) << "one panel for two presses";
  Object* panel = panels().front();
  EXPECT_EQ(panel->parent(), run().find("Main Camera"));
  EXPECT_EQ(panel->local_position(), (platform::Vec3{0, 0, 0.5f}));
  tap({6, 3});
  EXPECT_EQ(panels().size(), 1u) << "a tap while it is open changes nothing";
  // The same object as before the tap, so the panel was not closed and replaced by a new one.
  EXPECT_EQ(panels().front(), panel);
}

TEST_F(OptionsButton, TheToggleClosesAndOpens) {
  // external_click toggles, whereas a tap or the escape key only opens.
  button_->external_click();
  ASSERT_EQ(panels().size(), 1u);
  button_->external_click();
  frames(1);
  EXPECT_TRUE(panels().empty());
  EXPECT_FALSE(button_->panel_open());
  tap({6, 3});
  EXPECT_EQ(panels().size(), 1u) << "a closed panel opens again";
}

TEST_F(OptionsButton, ADestroyedPanelCountsAsClosed) {
  tap({6, 3});
  ASSERT_EQ(panels().size(), 1u);
  // The panel goes without the button being asked to close it. The button must notice this by
  // itself, or the escape key would open nothing; the one panel counted at the end is the new one.
  panels().front()->destroy();
  frames(1);
  escape();
  EXPECT_EQ(panels().size(), 1u);
}

TEST_F(OptionsButton, SwitchingTheButtonOffClosesThePanel) {
  struct Case {
    const char* what;
    std::function<void()> off;
  };
  // Three ways for the button to go off: its own object, a parent above it, and the component
  // alone while its object stays active.
  const Case cases[] = {
      {"its object", [this] { options->set_active(false); }},
      {"the interface root", [this] { edges->set_active(false); }},
      {"the component", [this] { button_->set_enabled(false); }},
  };
  for (const Case& c : cases) {
    tap({6, 3});
    ASSERT_EQ(panels().size(), 1u) << c.what;
    c.off();
    frames(1);
    EXPECT_TRUE(panels().empty()) << c.what;
    escape();
    EXPECT_TRUE(panels().empty()) << "switched off, the escape key opens nothing: " << c.what;
    // All three are switched on again whatever the case was, so that the next one starts with a
    // working button for its tap.
    options->set_active(true);
    edges->set_active(true);
    button_->set_enabled(true);
    frames(1);
  }
}

TEST_F(OptionsButton, OpeningPutsTheHeldItemBack) {
  auto* inventory = add<testkit::RecordingInventory>("inventory");
  // The inventory notes its calls in the test's list, which makes the deselection by the tap
  // visible; one opening must cause exactly one.
  inventory->log = &calls;
  g().inventory = inventory;
  tap({6, 3});
  EXPECT_EQ(calls.count("inventory.deselect_item"), 1);
}

}  // namespace
