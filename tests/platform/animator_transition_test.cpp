// Transitions: triggers latch until one transition uses them, any-state
// transitions, exit times, and the bool, int and float conditions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animator_test_kit.h"
#include "support/test_names.h"

namespace {

using animtest::AnimatorTest;

// a -go-> b -go-> c, and c goes back to a on its own when its clip ends.
const char* kChain = R"({
  "parameters": [{"name": "go", "type": "trigger"}],
  "layers": [{"name": "L", "states": [
      {"name": "a", "length": 1, "loop": true}, {"name": "b", "length": 1, "loop": true},
      {"name": "c", "length": 0.25}],
    "transitions": [
      {"from": "a", "to": "b", "when": [{"param": "go"}]},
      {"from": "b", "to": "c", "when": [{"param": "go"}]},
      {"from": "c", "to": "a", "exit_time": 1}]}]})";

// Two transitions in a row listen to the same trigger, so one that was not used up would run from
// a through b to c.
TEST_F(AnimatorTest, ATriggerMovesOneTransitionOnly) {
  auto* a = animated(kChain);
  frames(1);
  EXPECT_EQ(a->current_state_name(), "a");
  a->set_trigger("go");
  EXPECT_TRUE(a->get_trigger("go"));
  frames(1);
  EXPECT_EQ(a->current_state_name(), "b");
  EXPECT_FALSE(a->get_trigger("go"));
  // Ten more frames give a leftover trigger ample chance to show itself.
  frames(10);
  EXPECT_EQ(a->current_state_name(), "b") << "the used trigger must not move b on to c";
  a->set_trigger("go");
  frames(1);
  EXPECT_EQ(a->current_state_name(), "c");
}

// A trigger set in a state that does not listen to it stays set until a later state does. Here it
// waits through c and is used in a.
TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesIt) {
  auto* a = animated(kChain);
  a->play("c");
  a->set_trigger("go");  // c has no transition on "go": it stays set
  // At 64 frames a second, 15 frames are 15/64 s, one short of c's 0.25 s clip.
  frames(15);
  EXPECT_EQ(a->current_state_name(), "c");
  EXPECT_TRUE(a->get_trigger("go"));
  frames(1);  // c's clip ends at frame 16 (16/64 s)
  EXPECT_EQ(a->current_state_name(), "a");
  // The waiting trigger moves a on to b only in the following frame: c to a and a to b do not both
  // happen in frame 16.
  frames(1);
  EXPECT_EQ(a->current_state_name(), "b");
  EXPECT_FALSE(a->get_trigger("go"));

  a->set_trigger("go");
  // Withdrawn before any frame runs. Otherwise b would move on to c.
  a->reset_trigger("go");
  frames(5);
  EXPECT_EQ(a->current_state_name(), "b");
}

// Using a trigger must not hide it from later layers in the same frame, or L1 would stay in x. It
// must also be gone by the next frame, or L0 would go on from b to c.
TEST_F(AnimatorTest, OneTriggerMovesEveryLayerThatListensToIt) {
  auto* a = animated(R"({
    "parameters": [{"name": "go", "type": "trigger"}],
    "layers": [
      {"name": "L0", "states": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
       "transitions": [{"from": "a", "to": "b", "when": [{"param": "go"}]},
                       {"from": "b", "to": "c", "when": [{"param": "go"}]}]},
      {"name": "L1", "states": [{"name": "x"}, {"name": "y"}],
       "transitions": [{"from": "x", "to": "y", "when": [{"param": "go"}]}]}]})");
  a->set_trigger("go");
  // More than one frame, so that a second move of L0 would be seen.
  frames(3);
  EXPECT_EQ(a->current_state_name(0), "b");
  EXPECT_EQ(a->current_state_name(1), "y");
  EXPECT_FALSE(a->get_trigger("go"));
}

const char* kAnyState = R"({
  "parameters": [{"name": "hurt", "type": "trigger"}, {"name": "dead", "type": "bool"},
                 {"name": "next", "type": "trigger"}],
  "layers": [{"name": "L", "states": [
      {"name": "idle", "length": 1, "loop": true}, {"name": "walk", "length": 1, "loop": true},
      {"name": "hit", "length": 1, "loop": true}, {"name": "down", "length": 1, "loop": true}],
    "transitions": [
      {"from": "*", "to": "hit", "to_self": true, "when": [{"param": "hurt"}]},
      {"from": "*", "to": "down", "when": [{"param": "dead", "is": true}]},
      {"from": "idle", "to": "walk", "when": [{"param": "next"}]},
      {"from": "walk", "to": "idle", "when": [{"param": "next"}]}]}]})";

// The any-state transitions also come first in the JSON of this controller, so the test does not
// separate their priority from plain list order.
TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateAndComeFirst) {
  auto* a = animated(kAnyState);
  a->set_trigger("next");
  frames(1);
  ASSERT_EQ(a->current_state_name(), "walk");
  a->set_trigger("hurt");
  a->set_trigger("next");  // walk's own transition is listed too, but any-state ones come first
  frames(1);
  EXPECT_EQ(a->current_state_name(), "hit");
  // Only the transition that fired uses up its trigger. The one belonging to the transition passed
  // over stays set.
  EXPECT_TRUE(a->get_trigger("next"));

  // to_self: the trigger restarts the state already playing.
  frames(8);
  // Entering "hit" starts it at 0, and 8 frames of 1/64 s in a one-second clip bring it to 0.125.
  EXPECT_GT(a->normalized_time(), 0.1f);
  a->set_trigger("hurt");
  frames(1);
  EXPECT_EQ(a->current_state_name(), "hit");
  // The state name alone cannot show a restart, so the time has to be back at exactly 0.
  EXPECT_EQ(a->normalized_time(), 0.0f);
}

// The transition to "down" has no "to_self", and its bool stays true, so its condition holds in
// every frame after the first.
TEST_F(AnimatorTest, AnAnyStateTransitionDoesNotRestartItsOwnTargetUnlessAsked) {
  auto* a = animated(kAnyState);
  a->set_bool("dead", true);
  frames(1);
  ASSERT_EQ(a->current_state_name(), "down");
  // The entering frame leaves the time at 0, so 16 further frames give 16/64 = 0.25. A restart in
  // each frame would keep it at 0.
  frames(16);
  EXPECT_EQ(a->current_state_name(), "down");
  EXPECT_EQ(a->normalized_time(), 0.25f) << "a held bool must not restart the state each frame";
}

const char* kExit = R"({
  "parameters": [{"name": "open", "type": "bool"}],
  "layers": [{"name": "L", "states": [
      {"name": "a", "length": 0.5}, {"name": "b", "length": 0.5, "loop": true},
      {"name": "c", "length": 0.5}],
    "transitions": [
      {"from": "a", "to": "b", "exit_time": 1},
      {"from": "b", "to": "c", "exit_time": 0.5, "when": [{"param": "open", "is": true}]}]}]})";

// Exit times are fractions of the clip. A clip of 0.5 s lasts 32 frames: after 31 the time is
// 31/32, and the 32nd reaches 1 and leaves the state.
TEST_F(AnimatorTest, AnExitTimeAloneFiresWhenTheClipReachesIt) {
  auto* a = animated(kExit);
  frames(31);
  EXPECT_EQ(a->current_state_name(), "a");
  EXPECT_EQ(a->normalized_time(), 31.0f / 32.0f);
  frames(1);
  EXPECT_EQ(a->current_state_name(), "b");
}

TEST_F(AnimatorTest, AnExitTimeWithAConditionNeedsBoth) {
  auto* a = animated(kExit);
  a->play("b");
  a->set_bool("open", true);
  frames(15);  // normalized 15/32: not yet at the exit time
  EXPECT_EQ(a->current_state_name(), "b");
  // The 16th frame brings the time to 16/32 = 0.5. Reaching the exit time exactly is enough.
  frames(1);
  EXPECT_EQ(a->current_state_name(), "c");

  a->play("b");
  a->set_bool("open", false);
  // The clip loops, so 40 frames are 40/32 = 1.25 passes.
  frames(40);  // past the exit time, condition false
  EXPECT_EQ(a->current_state_name(), "b");
  a->set_bool("open", true);
  // At 41/32, about 1.28, the position within the second pass is only 0.28, below the exit time of
  // 0.5, and the transition still fires. The exit time is therefore measured over all passes since
  // entry, not within the current one.
  frames(1);
  EXPECT_EQ(a->current_state_name(), "c");
}

// One condition, one parameter value and the expected outcome. The strings are pasted into a JSON
// document, so they have to fit its syntax.
struct ConditionCase {
  const char* what;
  const char* parameter;  // bool "flag", int "count" or float "level"
  const char* test;       // JSON member of the condition
  const char* threshold;  // JSON value
  // One float serves all three kinds: nonzero means true for the bool, and the int cases use whole
  // numbers so that the cast loses nothing.
  float value;            // given to the parameter
  bool fires;
};

void PrintTo(const ConditionCase& c, std::ostream* os) {
  *os << c.what;
}

// The fixture already brings GoogleTest's Test base, so the parameter comes from
// WithParamInterface. TestWithParam would add a second such base.
class AnimatorCondition : public AnimatorTest, public testing::WithParamInterface<ConditionCase> {};

TEST_P(AnimatorCondition, FiresExactlyWhenItHolds) {
  const ConditionCase& c = GetParam();
  // The threshold is pasted without quotes so that it can be a bool or a number. The case "int
  // equals, same" yields {"param": "count", "equals": 4}.
  std::string json = std::string(R"({
    "parameters": [{"name": "flag", "type": "bool"}, {"name": "count", "type": "int"},
                   {"name": "level", "type": "float"}],
    "layers": [{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
      "transitions": [{"from": "a", "to": "b", "when": [{"param": ")") +
                     c.parameter + R"(", ")" + c.test + R"(": )" + c.threshold + "}]}]}]}";
  auto* a = animated(json);
  std::string p = c.parameter;
  // Only the parameter under test is set. The other two keep their defaults and appear in no
  // condition.
  if (p == "flag") a->set_bool("flag", c.value != 0);
  if (p == "count") a->set_int("count", static_cast<int>(c.value));
  if (p == "level") a->set_float("level", c.value);
  // State b has no way out, so a transition that fired is still visible after the extra frame.
  frames(2);
  EXPECT_EQ(a->current_state_name(), c.fires ? "b" : "a") << c.what;
}

// Each test kind appears once holding and once failing for each parameter type it is used with.
// The "equal" cases pin down that greater and less are strict: 2 is not greater than 2, and 0.5 is
// not less than 0.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnimatorCondition,
    testing::Values(ConditionCase{"bool is true, set", "flag", "is", "true", 1, true},
                    ConditionCase{"bool is true, clear", "flag", "is", "true", 0, false},
                    ConditionCase{"bool is false, clear", "flag", "is", "false", 0, true},
                    ConditionCase{"bool is false, set", "flag", "is", "false", 1, false},
                    ConditionCase{"int equals, same", "count", "equals", "4", 4, true},
                    ConditionCase{"int equals, other", "count", "equals", "4", 5, false},
                    ConditionCase{"int not equals, other", "count", "not_equals", "4", 5, true},
                    ConditionCase{"int not equals, same", "count", "not_equals", "4", 4, false},
                    ConditionCase{"int greater, above", "count", "greater", "2", 3, true},
                    ConditionCase{"int greater, equal", "count", "greater", "2", 2, false},
                    ConditionCase{"int less, below", "count", "less", "-1", -2, true},
                    ConditionCase{"int less, equal", "count", "less", "-1", -1, false},
                    ConditionCase{"float greater, above", "level", "greater", "0.5", 0.75f, true},
                    ConditionCase{"float greater, equal", "level", "greater", "0.5", 0.5f, false},
                    ConditionCase{"float less, below", "level", "less", "0.5", 0.25f, true},
                    ConditionCase{"float less, equal", "level", "less", "0.5", 0.5f, false}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

// The trigger is set while "n" does not yet equal 2. Three frames of failed checks must not use it
// up, so setting "n" later completes the pair without setting the trigger again.
TEST_F(AnimatorTest, AllConditionsOfATransitionMustHold) {
  auto* a = animated(R"({
    "parameters": [{"name": "go", "type": "trigger"}, {"name": "n", "type": "int"}],
    "layers": [{"name": "L", "states": [{"name": "a"}, {"name": "b"}],
      "transitions": [{"from": "a", "to": "b",
                       "when": [{"param": "go"}, {"param": "n", "equals": 2}]}]}]})");
  a->set_trigger("go");
  frames(3);
  EXPECT_EQ(a->current_state_name(), "a");
  EXPECT_TRUE(a->get_trigger("go")) << "a trigger is used only by a transition that fires";
  a->set_int("n", 2);
  frames(1);
  EXPECT_EQ(a->current_state_name(), "b");
  EXPECT_FALSE(a->get_trigger("go"));
}

}  // namespace
