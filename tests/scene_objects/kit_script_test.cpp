// Step scripts run by the shared table: a hotspot's plain script and a
// director's script both end with no director and input free; starting again
// starts from the first step; a director's continuation waits a frame, a plain
// script's does not; a step's wait is checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_object.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"
#include "support/game_fixture.h"

namespace {

using game::root;
using game::script_step;
using game::step_table;
using game::step_wait;

// A hotspot whose use verb would start this script.
class ScriptedHotspot : public game::Interactable_object, public game::Idirectable {
 public:
  game::hotspot_step_script script{*this};
  step_table steps;
  std::vector<std::string> trace;
  void on_create() override {}
  void scene_start() override {}
  void frame_update() override {}
  void continue_script() override { steps.run_plain(script, *this); }
  void begin() {
    script.start(1);
    continue_script();
  }
  step_table::script_fn note(std::string what) {
    return [this, what] { trace.push_back(what); };
  }
};

class TableDirector : public game::cutscene_director {
 public:
  step_table steps;
  std::vector<std::string> trace;
  void check_script(int step) override { steps.run_director(*this, step); }
};

class StepScripts : public testkit::GameTest {
 protected:
  void SetUp() override {
    start_game();
    run().set_frame_time(0.1f);
    add_input_controller();
  }
  bool director_is(game::Idirectable* d) { return g().current_cutscene_director.get() == d; }
};

TEST_F(StepScripts, HotspotScriptEndsWithNoDirectorAndInputFree) {
  auto* h = add<ScriptedHotspot>("box");
  h->steps = step_table({
      {1, h->note("open"), step_wait::timer, 0.45f},
      {2, h->note("wait"), step_wait::external},
      {3, h->note("jump"), step_wait::none, 0, 5},
      {4, h->note("skipped"), step_wait::none},
      {5, h->note("done"), step_wait::end},
  });
  h->begin();
  EXPECT_TRUE(director_is(h));
  EXPECT_TRUE(root::Input_blocked());
  seconds(0.35f);
  EXPECT_EQ(h->trace, (std::vector<std::string>{"open"}));
  seconds(0.1f);
  EXPECT_EQ(h->trace, (std::vector<std::string>{"open", "wait"}));
  root::continue_script();  // the outside continuation runs the next steps at once
  EXPECT_EQ(h->trace, (std::vector<std::string>{"open", "wait", "jump", "done"}));
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(root::Input_blocked());
  EXPECT_EQ(calls.calls.back(), "input.free");
}

TEST_F(StepScripts, StartingAgainRunsTheFirstStep) {
  auto* h = add<ScriptedHotspot>("bench");
  h->steps = step_table({
      {1, h->note("one"), step_wait::external},
      {2, h->note("two"), step_wait::external},
      {3, h->note("three"), step_wait::end},
  });
  h->begin();
  root::continue_script();
  // Left halfway (a scene change cleared the director): the next use starts over.
  g().current_cutscene_director = nullptr;
  h->begin();
  EXPECT_EQ(h->trace, (std::vector<std::string>{"one", "two", "one"}));
  root::continue_script();
  root::continue_script();
  EXPECT_EQ(h->trace.back(), "three");
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(root::Input_blocked());
}

TEST_F(StepScripts, EndingWhileAnotherScriptLeadsKeepsThatScript) {
  auto* a = add<ScriptedHotspot>("a");
  auto* b = add<ScriptedHotspot>("b");
  a->script.start();
  b->script.start();
  a->script.end();
  EXPECT_TRUE(director_is(b));
  EXPECT_TRUE(root::Input_blocked());
  b->script.end();
  EXPECT_FALSE(root::Input_blocked());
}

TEST_F(StepScripts, DirectorScriptRunsEachContinuationOnTheNextFrameAndEndsFree) {
  auto* d = add<TableDirector>("movie");
  d->EVENT_NAME = "kit_movie_seen";
  auto note = [d](std::string what) {
    return [d, what] { d->trace.push_back(what + "@" + std::to_string(d->run().frame_count())); };
  };
  d->steps = step_table({
      {1, note("a"), step_wait::external},
      {2, note("b"), step_wait::none, 0, 7},
      {7, note("c"), step_wait::timer, 0.3f},
      {8, note("d"), step_wait::end},
  });
  frames(1);  // starts itself: its event was not recorded
  EXPECT_TRUE(director_is(d));
  frames(1);
  ASSERT_EQ(d->trace.size(), 1u);
  const long long f = d->run().frame_count();
  root::continue_script();
  EXPECT_EQ(d->trace.size(), 1u);  // not in the frame it was continued
  frames(1);
  ASSERT_EQ(d->trace.size(), 2u);
  EXPECT_EQ(d->trace[1], "b@" + std::to_string(f + 1));
  frames(1);
  EXPECT_EQ(d->trace.back(), "c@" + std::to_string(f + 2));
  seconds(0.35f);
  EXPECT_EQ(d->trace.back().substr(0, 1), "d");
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(root::Input_blocked());
  EXPECT_TRUE(root::get_event("kit_movie_seen"));
}

TEST_F(StepScripts, UnknownDirectorStepMovesOnByOne) {
  auto* d = add<TableDirector>("movie");
  d->EVENT_NAME = "kit_other";
  d->steps = step_table({{1, {}, step_wait::external}});
  d->check_script(4);
  EXPECT_EQ(d->step_indx, 5);
}

TEST_F(StepScripts, WaitsThatCannotBeContinuedAreReported) {
  g().player_script = nullptr;
  struct Case {
    script_step row;
    bool fault;
  } cases[] = {
      {{1, {}, step_wait::timer, 0.0f}, true}, {{1, {}, step_wait::timer, 0.2f}, false},
      {{1, {}, step_wait::lines}, true},  // no line player in this scene
      {{1, {}, step_wait::arrival}, true},     {{1, {}, step_wait::external}, false},
      {{1, {}, step_wait::end}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row.wait));
    EXPECT_EQ(!step_table::wait_fault(c.row).empty(), c.fault);
  }
  // An arrival wait holds once a director-target walk runs, or has just been
  // asked for (its path found, its first step on the next frame).
  game::Game_Character* walker = add_player();
  walker->director_target = true;
  walker->path = std::vector<game::Node>{};
  EXPECT_EQ(step_table::wait_fault({1, {}, step_wait::arrival}), "");
  walker->path.reset();
  walker->walking = true;
  EXPECT_EQ(step_table::wait_fault({1, {}, step_wait::arrival}), "");
  walker->walking = false;
  EXPECT_NE(step_table::wait_fault({1, {}, step_wait::arrival}), "");
}

TEST_F(StepScripts, CheckedStepNamesTheScriptAndTheStep) {
  auto* h = add<ScriptedHotspot>("cabinet");
  h->steps = step_table({{1, {}, step_wait::timer, 0.0f}});
  h->steps.check_waits = true;
  h->begin();
  EXPECT_TRUE(log().contains("cabinet, step 1: waits on a timer of no length"));
}

}  // namespace
