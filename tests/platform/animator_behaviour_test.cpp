// State behaviours: enter, update and exit around events and transitions, one
// instance per animator, and behaviours that act on their animator.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animator_test_kit.h"

namespace {

using animtest::AnimatorTest;
using testing::ElementsAre;

// State a has two behaviours with different labels, so the notes show whether list order is kept.
// Its event lies at 0.03125 s, which is 2/64, so with frames of 1/64 s it fires in frame 2. State
// b's event at 0 fires in b's first advance.
const char* kTwoStates = R"({
  "parameters": [{"name": "go", "type": "trigger"}],
  "layers": [{"name": "L", "states": [
      {"name": "a", "length": 1, "events": [{"time": 0.03125, "call": "mark_text", "text": "a"}],
       "behaviours": [{"class": "AnimatorProbeBehaviour", "fields": {"label": "first"}},
                      {"class": "AnimatorProbeBehaviour", "fields": {"label": "second"}}]},
      {"name": "b", "length": 1, "events": [{"time": 0, "call": "mark_text", "text": "b"}],
       "behaviours": [{"class": "AnimatorProbeBehaviour", "fields": {"label": "bb"}}]}],
    "transitions": [{"from": "a", "to": "b", "when": [{"param": "go"}]}]}]})";

TEST_F(AnimatorTest, BehavioursFollowTheStateAcrossATransition) {
  auto* a = animated(kTwoStates);
  frames(2);
  // Set between frames 2 and 3, so frame 3 is the first that can take the transition. State b is
  // entered in that frame but gets no event or update until frame 4.
  a->set_trigger("go");
  frames(2);
  EXPECT_THAT(
      notes(),
      ElementsAre(
          // frame 1: the default state is entered, then advances
          "first.enter a #1 L0", "second.enter a #1 L0", "first.update a", "second.update a",
          // frame 2: its event, its updates, then the transition
          "probe.mark_text a@2", "first.update a", "second.update a",
          // frame 3: updates, then a is left and b entered
          "first.update a", "second.update a", "first.exit a", "second.exit a", "bb.enter b #1 L0",
          // frame 4: b advances: its event, then its update
          "probe.mark_text b@4", "bb.update b"));
}

TEST_F(AnimatorTest, PlayLeavesAndEntersAtOnceAndAPlayingStateGoesOn) {
  auto* a = animated(kTwoStates);
  frames(1);
  // Drops the enter and update notes of frame 1, so the lists below hold only what play causes.
  notes().clear();
  // No frame runs between this call and the check: play leaves the old state and enters the new
  // one before it returns.
  a->play("b");
  EXPECT_THAT(notes(), ElementsAre("first.exit a", "second.exit a", "bb.enter b #1 L0"));
  a->play("b");           // already playing, no time given: nothing
  // The number after # counts the entries seen by one behaviour instance, so this second entry of
  // b reads #2.
  a->play("b", 0, 0.5f);  // a time given: entered again
  EXPECT_THAT(notes(), ElementsAre("first.exit a", "second.exit a", "bb.enter b #1 L0", "bb.exit b",
                                   "bb.enter b #2 L0"));
  EXPECT_EQ(a->normalized_time(), 0.5f);
  // An unknown name is only logged; the state that was playing stays current.
  a->play("nowhere");
  EXPECT_EQ(a->current_state_name(), "b");
  EXPECT_TRUE(log().contains("no state 'nowhere' to play"));
}

// Both animators share one controller, but each must have its own behaviour instances. The probe's
// entry count shows it: both animators report #1, and only the one that enters a again reports #2.
// An instance shared between them would have counted 1, 2, 3. The "b." in front of each note is
// the label the probe has when none is given, not the state b, which has no behaviours.
TEST_F(AnimatorTest, EachAnimatorHasItsOwnBehaviours) {
  auto shared = animtest::controller(R"({"layers": [{"name": "L", "states": [
      {"name": "a", "behaviours": [{"class": "AnimatorProbeBehaviour",
                                    "fields": {"quiet_update": true}}]},
      {"name": "b"}]}]})");
  std::vector<platform::Animator*> animators;
  for (const char* name : {"one", "two"}) {
    auto* a = run().create_object(name)->add_component<platform::Animator>();
    a->set_controller(shared);
    animators.push_back(a);
  }
  frames(1);
  animators[0]->play("b");
  animators[0]->play("a");
  // Adds no notes, since quiet_update keeps the probes from noting their updates.
  frames(1);
  EXPECT_THAT(notes(),
              ElementsAre("b.enter a #1 L0", "b.enter a #1 L0", "b.exit a", "b.enter a #2 L0"));
}

// The exit from talk sets emote while the go transition is being taken. Although stand has a
// transition on emote, it is not followed in the same frame: the trigger stays set through frame 1
// and is used in frame 2. A layer that chained transitions within one advance would skip past
// stand.
TEST_F(AnimatorTest, ABehaviourMaySetATriggerAsItsStateIsLeft) {
  auto* a = animated(R"({
    "parameters": [{"name": "go", "type": "trigger"}, {"name": "emote", "type": "trigger"}],
    "layers": [{"name": "L", "states": [
        {"name": "talk", "behaviours": [{"class": "AnimatorProbeBehaviour",
            "fields": {"label": "t", "quiet_update": true, "trigger_on_exit": "emote"}}]},
        {"name": "stand"}, {"name": "emote"}],
      "transitions": [{"from": "talk", "to": "stand", "when": [{"param": "go"}]},
                      {"from": "stand", "to": "emote", "when": [{"param": "emote"}]}]}]})");
  a->set_trigger("go");
  frames(1);
  EXPECT_EQ(a->current_state_name(), "stand");
  EXPECT_TRUE(a->get_trigger("emote"));
  frames(1);
  EXPECT_EQ(a->current_state_name(), "emote");
}

TEST_F(AnimatorTest, ABehaviourThatSwapsTheControllerIsSafe) {
  // Registered under a path because the probe's swap_on_enter field names its target by path.
  animation().register_controller(
      "anims/other",
      *animtest::controller(R"({"layers": [{"name": "L", "states": [{"name": "z"}]}]})"));
  auto* a = animated(R"({"layers": [{"name": "L", "states": [
      {"name": "a", "behaviours": [{"class": "AnimatorProbeBehaviour",
                                    "fields": {"label": "s", "swap_on_enter": "anims/other"}},
                                   {"class": "AnimatorProbeBehaviour", "fields": {"label": "never"}}],
       "events": [{"time": 0, "call": "mark"}]}]},
      {"name": "Second", "states": [{"name": "q", "events": [{"time": 0, "call": "mark"}]}]}]})");
  // The swap happens in frame 1, inside the first behaviour's enter call. From then on the old
  // controller's work must stop: the second behaviour is not entered, and the events at 0 in both
  // old layers do not fire. The single note proves all three.
  frames(3);
  EXPECT_EQ(a->current_state_name(), "z");
  EXPECT_EQ(a->layer_count(), 1);
  EXPECT_THAT(notes(), ElementsAre("s.enter a #1 L0"));
}

}  // namespace
