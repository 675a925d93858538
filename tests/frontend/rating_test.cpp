// The rating prompt over a game: the chapter cards and the end of the game ask
// for it, its answers set and store the state; and the quit button.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements_test_kit.h"
#include "engine/root/root.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "frontend/rating/Exit_app_by_click.h"
#include "frontend/rating/RateUs.h"
#include "platform/run.h"
#include "platform/scene_data/content_folder.h"
#include "platform/scene_data/operation_list_button.h"
#include "platform/services/application.h"
#include "platform/services/files.h"
#include "platform/services/preferences.h"
#include "support/test_names.h"

using L = game::AchievementsEventlistener;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared with the whole list of opened URLs, so a second opening or a different page also fails
// the test.
constexpr const char* kStorePage = "market://details?id=com.quillmere.murkmoor";

struct Rating : achievements_kit::StoreTest {
  void SetUp() override {
    // The store starts first, then the root is made. The root belongs to the run, and host only
    // points at it, so host is valid no longer than that object lives.
    started_store();
    host = &make_root();
  }
  // A chapter-end card, and the time for its prompt to come.
  void chapter_end() {
    // Chapter two stands for the chapter ends here. The wait covers the delay between the card and
    // its prompt, so callers can count prompts as soon as this returns.
    L::EndCh2();
    seconds(13);
  }
  // The end screen, and the time for the watcher's prompt to come.
  void game_end() {
    // EndGame leaves state 3 in memory, the watcher takes it up on the next frame, and its prompt
    // follows between about 2.5 and 3.5 seconds later, so 4 seconds is enough.
    L::EndGame();
    seconds(4);
  }
  // Needs exactly one open prompt. A failed ASSERT only leaves this helper, and the calling test
  // runs on, so later failures may be consequences of this one. The operation is called by name,
  // as a button would do it, and the extra frame lets the answered prompt go away before anyone
  // counts again.
  void answer(const char* op) {
    std::vector<platform::Object*> open = open_prompts();
    ASSERT_EQ(open.size(), 1u) << "one prompt to answer";
    ASSERT_TRUE(open[0]->get_component<game::RateUs>()->call(op));
    frames(1);
  }
  // Tells a key that was never written from a stored 0, which is what on_later leaves. Reading
  // get_int alone could not show that difference.
  std::optional<int> stored() {
    if (!run().prefs().has("rate_us_state")) return std::nullopt;
    return run().prefs().get_int("rate_us_state");
  }
  game::root* host = nullptr;
};

// What one answer must lead to: state is expected both in memory and in the preferences.
struct Answer {
  const char* op;
  int state;
  bool opens_store_page;
};

class RatingAnswer : public Rating, public ::testing::WithParamInterface<Answer> {};

TEST_P(RatingAnswer, SetsWritesAndRemovesThePrompt) {
  chapter_end();
  ASSERT_EQ(open_prompts().size(), 1u);
  answer(GetParam().op);
  EXPECT_EQ(host->rate_us_state(), GetParam().state);
  EXPECT_EQ(stored(), GetParam().state);
  // The value is already visible through prefs() at this point, and the answer itself must not
  // have asked for a flush.
  EXPECT_EQ(run().prefs().flush_count(), 0) << "written without a flush";
  EXPECT_THAT(open_prompts(), IsEmpty());
  if (GetParam().opens_store_page) {
    EXPECT_THAT(run().application().opened_urls(), ElementsAre(kStorePage));
  } else {
    EXPECT_THAT(run().application().opened_urls(), IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, RatingAnswer,
                         ::testing::Values(Answer{"on_now", 1, true}, Answer{"on_later", 0, false},
                                           Answer{"on_no", 2, false}),
                         [](const auto& info) { return testkit::test_name(info.param.op); });

// One step of a game and what it leaves.
struct Step {
  // Each step does one thing, chosen by kind. The number of open prompts and the state are checked
  // after every step, not just at the end of the course.
  enum Kind { chapter, end, answer } kind;
  const char* op = nullptr;  // for answers
  int prompts_open = 0;      // afterwards
  int state = 0;             // in memory afterwards
};

// A course plays its steps within one run, so each step starts from the state and the prompts the
// one before it left. An empty stored means that no answer was ever written.
struct Course {
  const char* what;
  std::vector<Step> steps;
  // Counts the prompts made over the whole course, including those already answered and gone,
  // while prompts_open in a step counts those still there.
  int prompts_built;
  std::optional<int> stored;
};

class RatingCourse : public Rating, public ::testing::WithParamInterface<Course> {};

TEST_P(RatingCourse, AcrossTheChapterCardsAndTheEndOfAGame) {
  int n = 0;
  for (const Step& step : GetParam().steps) {
    // Numbers the steps from 1 in failure messages, since all steps share the same checks.
    SCOPED_TRACE("step " + std::to_string(++n));
    if (step.kind == Step::chapter) chapter_end();
    if (step.kind == Step::end) game_end();
    if (step.kind == Step::answer) answer(step.op);
    EXPECT_EQ(open_prompts().size(), static_cast<std::size_t>(step.prompts_open));
    EXPECT_EQ(host->rate_us_state(), step.state);
  }
  EXPECT_EQ(prompts_built(), GetParam().prompts_built);
  EXPECT_EQ(stored(), GetParam().stored);
}

// In the declined course the answer sets 2, so the next chapter end opens nothing. The end of the
// game brings the state back to 0 and opens a prompt, which is declined again: 1 + 0 + 1 + 1
// prompts make 3. After a rating the state stays 1 even through the end of the game. The last
// course leaves two prompts open, so it cannot use an answer step, which needs exactly one.
INSTANTIATE_TEST_SUITE_P(
    Courses, RatingCourse,
    ::testing::Values(Course{"put off: the next chapter end and the end of the game ask again",
                             {{Step::chapter, nullptr, 1, 0},
                              {Step::answer, "on_later", 0, 0},
                              {Step::chapter, nullptr, 1, 0},
                              {Step::answer, "on_later", 0, 0},
                              {Step::end, nullptr, 1, 0},
                              {Step::answer, "on_later", 0, 0}},
                             3,
                             0},
                      Course{"declined: no chapter end asks, every end of a game asks once more",
                             {{Step::chapter, nullptr, 1, 0},
                              {Step::answer, "on_no", 0, 2},
                              {Step::chapter, nullptr, 0, 2},
                              {Step::end, nullptr, 1, 0},
                              {Step::answer, "on_no", 0, 2},
                              {Step::end, nullptr, 1, 0},
                              {Step::answer, "on_no", 0, 2}},
                             3,
                             2},
                      Course{"rated: nothing asks again",
                             {{Step::chapter, nullptr, 1, 0},
                              {Step::answer, "on_now", 0, 1},
                              {Step::chapter, nullptr, 0, 1},
                              {Step::end, nullptr, 0, 1}},
                             1,
                             1},
                      Course{"an unanswered chapter prompt still lets the next chapter end ask",
                             {{Step::chapter, nullptr, 1, 0}, {Step::chapter, nullptr, 2, 0}},
                             2,
                             std::nullopt}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

TEST_F(Rating, TheEndOfGameStateIsNeverStored) {
  // Read before any frame runs, so the 3 is set by EndGame itself. One frame later the watcher has
  // turned it into 0, and neither value reaches the preferences.
  L::EndGame();
  EXPECT_EQ(host->rate_us_state(), 3);
  frames(1);
  EXPECT_EQ(host->rate_us_state(), 0) << "the watcher took it up";
  EXPECT_EQ(stored(), std::nullopt);
  // The two waits bracket the delay: nothing after 2.5 seconds, one prompt after 3.5.
  seconds(2.5f);
  EXPECT_THAT(open_prompts(), IsEmpty());
  seconds(1);
  EXPECT_EQ(open_prompts().size(), 1u);
}

TEST_F(Rating, AnUnansweredPromptGoesWithItsScene) {
  chapter_end();
  ASSERT_EQ(open_prompts().size(), 1u);
  // Keeps the root through the scene change. Without it host would point at an object that went
  // with the old scene, and the reads after the load would be invalid.
  host->object().set_persistent(true);
  run().scenes().register_scene("next", [](platform::Run&) {});
  run().scenes().load("next");
  frames(3);
  EXPECT_THAT(open_prompts(), IsEmpty());
  EXPECT_EQ(host->rate_us_state(), 0);
  // The lost prompt gave no answer, so the state is still 0 and a chapter end in the new scene
  // asks again.
  chapter_end();
  EXPECT_EQ(open_prompts().size(), 1u);
}

struct TemplateButton {
  const char* button;
  int state;
};

class RatingTemplate : public Rating, public ::testing::WithParamInterface<TemplateButton> {};

TEST_P(RatingTemplate, EachButtonGivesItsAnswer) {
  platform::ContentReport report =
      platform::load_content(run(), std::string(MURKMOOR_SOURCE_DIR) + "/content");
  // Other content may report errors without failing this test; only messages that mention the
  // prompt's template count.
  for (const std::string& e : report.errors) EXPECT_EQ(e.find("rate_us"), std::string::npos) << e;
  // Makes the root build the prompt from the loaded template, so the test goes through the real
  // buttons.
  host->rate_us = platform::ResourcePath{"templates/rate_us"};
  game::root::create_rate_us(true, 0);
  frames(2);
  platform::Object* prompt = run().find("rate_us");
  ASSERT_NE(prompt, nullptr);
  // Clicks the button's own operation list instead of calling RateUs by name as answer() does, so
  // a button wired to the wrong operation is caught.
  prompt->find_child(GetParam().button)->get_component<platform::OperationListButton>()->click();
  frames(1);
  EXPECT_EQ(host->rate_us_state(), GetParam().state);
  EXPECT_EQ(stored(), GetParam().state);
  EXPECT_EQ(run().find("rate_us"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, RatingTemplate,
                         ::testing::Values(TemplateButton{"now", 1}, TemplateButton{"later", 0},
                                           TemplateButton{"no", 2}),
                         [](const auto& info) { return testkit::test_name(info.param.button); });

// Without the start-up's hooks no watcher rides on the store.
struct NoWatcher : achievements_kit::StoreTest {};

TEST_F(NoWatcher, TheEndOfGameStateStaysAndChapterEndsDoNotAsk) {
  // This fixture does not derive from Rating, so its SetUp does not run. Init is called directly
  // in place of started_store, which is why nothing takes up the state.
  store().Init();
  game::root& host = make_root();
  L::EndGame();
  seconds(4);
  // Still 3 after the time in which a watcher would have reset it and asked. The chapter end that
  // follows must not build a prompt either.
  EXPECT_EQ(host.rate_us_state(), 3);
  L::EndCh3();
  seconds(13);
  EXPECT_EQ(prompts_built(), 0);
}

TEST_F(NoWatcher, TheQuitButtonLeavesWithoutSaving) {
  platform::Object* button = run().create_object("quit");
  // The click handler is called directly, with no pointer input or frames in between, so the
  // checks below see only what the handler did at once.
  button->add_component<game::Exit_app_by_click>()->pointer_click();
  EXPECT_TRUE(run().application().quit_requested());
  EXPECT_EQ(log().lines().back().text, "exit app");
  // Neither the save file nor the achievements file may appear as a side effect of quitting.
  EXPECT_FALSE(run().files().exists("/quillMere_murkmoorKeep_.gd"));
  EXPECT_FALSE(run().files().exists(achievements_kit::kFile));
}

}  // namespace
