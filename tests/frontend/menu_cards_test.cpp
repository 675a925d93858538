// The difficulty choice, the chapter title cards and the end screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/text/localize_text.h"
#include "frontend/install_hooks.h"
#include "frontend/menu/Title_scene_bh.h"
#include "frontend/menu/arcade_screen_manager.h"
#include "frontend/menu/bnt_choose_diff.h"
#include "platform/input/input.h"
#include "platform/services/files.h"
#include "platform/ui/ui_text.h"
#include "support/game_fixture.h"

namespace {

// Menu components are placed in empty registered scenes, frames are run, and the outcome is read
// from the active scene name, the root state, the current game, the save file and the log. Frame
// supplies the scenes and the waiting helpers; Card adds localized texts and one case per title
// scene, and EndScreen adds the four score texts. Each test loads its scene before adding
// components to it, then runs a frame before reading what they did. Scene changes take time, so
// tests wait for loading to finish before checking the destination.
constexpr const char* kSaveFile = "/quillMere_murkmoorKeep_.gd";

// Shared base of the difficulty, card and end screen tests.
class Frame : public testkit::GameTest {
 protected:
  void SetUp() override {
    // Each scene gets a builder that creates nothing, so a change can be followed by name and the
    // menu objects present are those a test adds. A new destination used by a test must be listed
    // here.
    for (const char* scene :
         {"difficulty", "Intro_movie", "main_menu", "after_card", "arcade_ending", "part1_title",
          "part2_title", "part3_title", "part4_title", "part5_title", "part6_title", "part7_title",
          "cid_somewhere"})
      run().scenes().register_scene(scene, [](platform::Run&) {});
    game::install_frontend_hooks();
    start_game();
  }

  void go(const std::string& scene) {
    run().scenes().load(scene);
    settle();
  }
  // Waits out a pending load, then gives the new scene one frame.
  void settle() {
    until([&] { return !run().scenes().loading(); });
    frames(1);
  }
  std::string scene() { return run().scenes().active_scene_name(); }

  // The unlock requests made since the mark, in order.
  std::vector<std::string> unlocks_since(std::size_t mark) {
    std::vector<std::string> out;
    // The text between this prefix and the last 8 characters, the length of the closing colour
    // tag, is the achievement name. For EndCh1 the line has 35 + 6 + 8 = 49 characters, and 49 -
    // 35 - 8 leaves 6.
    const std::string prefix = "<color=green>Unlocking achievement ";
    const auto& lines = log().lines();
    // Starting at the mark leaves out earlier unlocks. rfind with position 0 matches only at the
    // start of a line.
    for (std::size_t i = mark; i < lines.size(); ++i)
      if (lines[i].text.rfind(prefix, 0) == 0)
        out.push_back(
            lines[i].text.substr(prefix.size(), lines[i].text.size() - prefix.size() - 8));
    return out;
  }
};

TEST_F(Frame, CatChoiceSwitchesCatModeOnAndRecordsItOnce) {
  go("difficulty");
  auto* buttons = add<game::bnt_choose_diff>("buttons");
  buttons->choose_diff_hard();
  // A repeated press must not add a second event; the loop below counts entries, which get_event
  // could not tell apart.
  buttons->choose_diff_hard();
  EXPECT_TRUE(g().cat_mode);
  int recorded = 0;
  for (const auto& e : current().saved_events) recorded += e == "cat_mode_event";
  EXPECT_EQ(recorded, 1);
  buttons->continue_to_next_scene();
  settle();
  EXPECT_EQ(scene(), "Intro_movie");
}

TEST_F(Frame, NormalChoiceOnlyGoesOn) {
  go("difficulty");
  add<game::bnt_choose_diff>("buttons")->continue_to_next_scene();
  settle();
  EXPECT_EQ(scene(), "Intro_movie");
  EXPECT_FALSE(g().cat_mode);
  EXPECT_FALSE(current().get_event("cat_mode_event"));
}

// One title scene with the unlocks it must request, in order, and the number its text keys must
// receive.
struct CardCase {
  const char* scene;
  std::vector<std::string> unlocks;
  int chapter;
};

class Card : public Frame, public ::testing::WithParamInterface<CardCase> {
 protected:
  // The id is assigned after the component is added, so callers create these texts inside a
  // BuildScope and run a frame only afterwards.
  game::localize_text* key_text(const std::string& name, const std::string& key) {
    platform::Object* o = run().create_object(name);
    o->add_component<platform::UiText>();
    auto* text = o->add_component<game::localize_text>();
    text->localization_id = key;
    return text;
  }
};

// Ids ending in an underscore are stems that get the chapter number: on part3_title, "ch_title_"
// becomes "ch_title_3". "btn_LOAD" is no such stem and must stay as it is.
TEST_P(Card, RunsItsHooksNumbersItsTextsAndChangesAfterEightSeconds) {
  const CardCase& c = GetParam();
  go(c.scene);
  // A stale spawn name, so the later check proves that the card replaces it with its own.
  g().player_spawn = "left_over";
  // Taken after the scene load and before the card exists, so only requests made from here on are
  // compared.
  std::size_t mark = log().lines().size();
  game::localize_text* title = nullptr;
  game::localize_text* subtitle = nullptr;
  game::localize_text* fixed = nullptr;
  game::Title_scene_bh* card = nullptr;
  {
    platform::Run::BuildScope scope(run());
    title = key_text("title", "ch_title_");
    subtitle = key_text("subtitle", "ch_subtitle_");
    fixed = key_text("Text", "btn_LOAD");
    card = add<game::Title_scene_bh>("card");
    card->next_screen = "after_card";
    card->spawn_postion = "step_card";
  }
  frames(1);
  std::string n = std::to_string(c.chapter);
  EXPECT_EQ(title->localization_id, "ch_title_" + n);
  EXPECT_EQ(subtitle->localization_id, "ch_subtitle_" + n);
  EXPECT_EQ(fixed->localization_id, "btn_LOAD");
  EXPECT_EQ(title->object().get_component<platform::UiText>()->text(),
            game::root::get_localized_text("ch_title_" + n));
  EXPECT_EQ(fixed->object().get_component<platform::UiText>()->text(),
            game::root::get_localized_text("btn_LOAD"));
  // Compares whole lists, so a missing, extra or reordered unlock fails.
  EXPECT_EQ(unlocks_since(mark), c.unlocks);
  EXPECT_EQ(g().player_spawn, "step_card");
  // Not even the first frame shows a stem's missing text.
  for (const platform::TraceLine& line : log().trace_lines())
    EXPECT_EQ(line.text.find("???"), std::string::npos) << line.text;

  // Just short of eight seconds the card must still be up; the next 0.2 passes the limit with room
  // for frame rounding.
  seconds(7.9f);
  EXPECT_EQ(scene(), c.scene);
  seconds(0.2f);
  // The default fade was set for the change.
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_end, 0.3f);
  EXPECT_FLOAT_EQ(game::screen_fade_bh::state().slow_start, 0.3f);
  settle();
  EXPECT_EQ(scene(), "after_card");
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Card,
    ::testing::Values(CardCase{"part1_title", {}, 1}, CardCase{"part2_title", {"EndPrelude"}, 2},
                      CardCase{"part3_title", {"EndCh1"}, 3},
                      CardCase{"part4_title", {"EndInterludeBasement", "Freedom"}, 4},
                      CardCase{"part5_title", {"EndCh2"}, 5},
                      CardCase{"part6_title", {"EndInterludeDoor"}, 6},
                      CardCase{"part7_title", {"EndCh3"}, 7},
                      // A scene the table does not know counts as the first card.
                      CardCase{"cid_somewhere", {}, 1}),
    [](const auto& info) { return std::string(info.param.scene); });

// With an overlay present the change is not finished at 8.1 seconds, so the test waits for the new
// scene instead of a fixed time. The overlay gets its own frame before the card is added.
TEST_F(Frame, CardCentresTheFadeOverlayAndFadesOut) {
  go("part3_title");
  platform::Object* overlay = run().create_object("overlay");
  overlay->set_position({4, 3, -9});
  overlay->add_component<game::screen_fade_bh>();
  frames(1);
  add<game::Title_scene_bh>("card")->next_screen = "after_card";
  frames(1);
  EXPECT_EQ(overlay->position(), (platform::Vec3{0, 0, 0}));
  seconds(8.1f);
  EXPECT_EQ(scene(), "part3_title") << "a faded change holds black first";
  until([&] { return scene() == "after_card"; });
}

class EndScreen : public Frame {
 protected:
  // Gathers the four texts so that one comparison checks the whole screen.
  struct Shown {
    std::string times, ghostq, ghost, total;
    bool operator==(const Shown&) const = default;
  };

  // Can be called repeatedly; each call reloads the scene and returns a new screen, and callers
  // replace their old pointer with it.
  game::arcade_screen_manager* open_end_screen() {
    go("arcade_ending");
    platform::Run::BuildScope scope(run());
    auto* end = add<game::arcade_screen_manager>("end");
    // Pairs pointers to members with object names, so each text field is filled by the same
    // statement.
    for (auto [field, name] : {std::pair{&game::arcade_screen_manager::txt_times_played, "times"},
                               std::pair{&game::arcade_screen_manager::txt_ghostq, "ghostq"},
                               std::pair{&game::arcade_screen_manager::txt_ghost, "ghost"},
                               std::pair{&game::arcade_screen_manager::txt_total_score, "total"}})
      end->*field = run().create_object(name)->add_component<platform::UiText>();
    return end;
  }
  Shown shown(game::arcade_screen_manager* end) {
    return {end->txt_times_played->text(), end->txt_ghostq->text(), end->txt_ghost->text(),
            end->txt_total_score->text()};
  }
};

// The totals fit ghostq times ghost plus times played: 2 x 200 + 1 = 401 for one game, 4 x 200 + 2
// = 802 for two.
TEST_F(EndScreen, ShowsTheRunsCompletedGames) {
  game::saveload_bh::start_game(0);
  current().pantalla_actual = "graveyard";
  current().time_played = 77;
  auto* end = open_end_screen();
  frames(1);
  EXPECT_EQ(shown(end), (Shown{"1", "2", "200", "401"}));
  EXPECT_TRUE(current().get_event("game_won"));
  // Saved, without touching the saved scene or time.
  EXPECT_TRUE(run().files().exists(kSaveFile));
  EXPECT_EQ(current().pantalla_actual, "graveyard");
  EXPECT_EQ(current().time_played, 77);

  // The same game again adds nothing.
  end = open_end_screen();
  frames(1);
  EXPECT_EQ(shown(end), (Shown{"1", "2", "200", "401"}));

  // A second game won in the same run.
  game::saveload_bh::start_game(1);
  end = open_end_screen();
  frames(1);
  EXPECT_EQ(shown(end), (Shown{"2", "4", "200", "802"}));
}

// The count belongs to the run, not the saved game: with game_won already recorded, opening the
// screen adds no completion.
TEST_F(EndScreen, AnAlreadyWonGameInAFreshRunShowsNoCompletions) {
  current().add_event("game_won");
  auto* end = open_end_screen();
  frames(1);
  EXPECT_EQ(shown(end), (Shown{"0", "0", "200", "0"}));
}

TEST_F(EndScreen, InputWaitsTenSecondsAndStartsOneReturn) {
  auto* end = open_end_screen();
  frames(1);
  seconds(5);
  run().input().press();
  frames(1);
  // Released again so that the later press is a new one, not a button still held.
  run().input().release();
  frames(1);
  EXPECT_FALSE(end->change_started);
  seconds(5.1f);
  // Pointer and key arrive in the same frame, after more than ten seconds in all. The change is
  // marked at once, but the scene stays until loading ends.
  run().input().press();
  run().input().press_key("escape");
  frames(1);
  EXPECT_TRUE(end->change_started);
  EXPECT_EQ(scene(), "arcade_ending");
  settle();
  EXPECT_EQ(scene(), "main_menu");
}

}  // namespace
