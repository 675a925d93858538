// The animator from outside: controllers by path and swapping, enabling and
// disabling, rewinding, layers and weights, parameter misuse, and the record of
// calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "animator_test_kit.h"

namespace {

using animtest::AnimatorTest;
using platform::Animator;
using testing::ElementsAre;

// The default state is stand although walk is listed first, so a test that starts in stand shows
// that the named default wins over list order.
const char* kWalk = R"({
  "parameters": [{"name": "walking", "type": "bool"}, {"name": "talk_indx", "type": "int", "default": 3}],
  "layers": [{"name": "Base", "default_state": "stand", "states": [
      {"name": "walk", "length": 1, "loop": true}, {"name": "stand", "length": 1, "loop": true}],
    "transitions": [{"from": "stand", "to": "walk", "when": [{"param": "walking", "is": true}]}]}]})";

// Differs from kWalk on purpose in three ways: walking defaults to true, talk_indx is absent, and
// there is a second layer at half weight. No layer names a default state, so each starts in its
// first.
const char* kRun = R"({
  "parameters": [{"name": "walking", "type": "bool", "default": true}],
  "layers": [
    {"name": "Base", "states": [{"name": "run_idle", "length": 1, "loop": true}]},
    {"name": "Front", "weight": 0.5, "states": [{"name": "run_front"}]}]})";

// Makes two controllers available by path before each test, so that animators can be built from a
// path and swapped by one.
class AnimatorControl : public AnimatorTest {
 protected:
  // The path is also passed as the controller's own name, which is what controller_data()->name is
  // compared with after a failed swap.
  AnimatorControl() {
    animation().register_controller("cid/walk", *animtest::controller(kWalk, "cid/walk"));
    animation().register_controller("cid/run", *animtest::controller(kRun, "cid/run"));
  }
  // As scene data builds it: the field is set before the animator is created.
  Animator* built(const std::string& path) {
    // The scope must outlive the path assignment below. The component is added first and its path
    // set afterwards, yet callers find the controller resolved as soon as this function returns,
    // without running a frame.
    platform::Run::BuildScope scope(run());
    platform::Object* o = run().create_object("body");
    auto* a = o->add_component<Animator>();
    a->controller.path = path;
    return a;
  }
};

TEST_F(AnimatorControl, TheControllerFieldIsResolvedByPathAndCanBeSwapped) {
  Animator* a = built("cid/walk");
  ASSERT_TRUE(a->has_controller());
  EXPECT_EQ(a->current_state_name(), "stand");
  EXPECT_EQ(a->get_int("talk_indx"), 3);
  a->set_bool("walking", true);
  a->set_int("talk_indx", 1);
  // Enough frames to take the transition and play some of walk, so the normalized time of 0 after
  // the swap shows a restart and not a clip that never moved.
  frames(10);
  ASSERT_EQ(a->current_state_name(), "walk");

  a->set_controller("cid/run");
  EXPECT_EQ(a->controller.path, "cid/run");
  EXPECT_EQ(a->current_state_name(0), "run_idle");
  EXPECT_EQ(a->normalized_time(0), 0.0f);
  EXPECT_EQ(a->layer_weight(1), 0.5f);
  EXPECT_TRUE(a->get_bool("walking")) << "the new controller's defaults";
  EXPECT_EQ(a->get_int("talk_indx"), 0) << "a parameter the new controller lacks is gone";

  // An unknown path is logged and leaves the present controller in place, in contrast to the empty
  // pointer below, which removes it.
  a->set_controller("cid/none");
  EXPECT_EQ(a->controller_data()->name, "cid/run");
  EXPECT_TRUE(log().contains("animator 'body': no controller at 'cid/none'"));

  // With no controller left, the state name is an empty string rather than an error.
  a->set_controller(std::shared_ptr<const platform::AnimatorController>());
  EXPECT_FALSE(a->has_controller());
  EXPECT_EQ(a->current_state_name(), "");
}

// With no controller there are no declared parameters to check against, so any name and type is
// accepted and kept. The same setters refuse an undeclared name once a controller is present.
TEST_F(AnimatorControl, AMissingControllerIsLoggedAndLeavesAStandIn) {
  Animator* a = built("cid/lost");
  EXPECT_FALSE(a->has_controller());
  EXPECT_TRUE(log().contains("animator 'body': no controller at 'cid/lost'"));
  // Without a controller the animator keeps what it is given, for tests and stand-ins.
  a->set_bool("walking", true);
  a->set_int("talk_indx", 2);
  a->set_trigger("grab");
  // No transitions exist to use up the trigger, so it is still set after these frames. Layer and
  // state queries answer -1 and an empty string.
  frames(3);
  EXPECT_TRUE(a->get_bool("walking"));
  EXPECT_EQ(a->get_int("talk_indx"), 2);
  EXPECT_TRUE(a->get_trigger("grab"));
  EXPECT_EQ(a->layer_index("Front"), -1);
  EXPECT_EQ(a->current_state_name(), "");
}

TEST_F(AnimatorControl, ADisabledAnimatorNeitherAdvancesNorFires) {
  auto* a = animated(R"({
    "parameters": [{"name": "go", "type": "trigger"}],
    "layers": [{"name": "L", "states": [
        {"name": "a", "length": 1, "events": [{"time": 0.25, "call": "mark"}]}, {"name": "b"}],
      "transitions": [{"from": "a", "to": "b", "when": [{"param": "go"}]}]}]})");
  // Eight frames of 1/64 s bring the clip to 0.125, short of the event at 0.25. The 20 frames run
  // while disabled would have carried it past the event at frame 16.
  frames(8);
  a->set_enabled(false);
  a->set_trigger("go");
  frames(20);
  EXPECT_TRUE(notes().empty());
  EXPECT_EQ(a->normalized_time(), 0.125f);
  EXPECT_EQ(a->current_state_name(), "a");
  EXPECT_TRUE(a->get_trigger("go")) << "a trigger set while disabled is kept";

  // One frame is enough, because the trigger set while disabled was kept and its transition is
  // taken at the first advance.
  a->set_enabled(true);
  frames(1);
  EXPECT_EQ(a->current_state_name(), "b");
}

// Deactivating the object rewinds at once, unlike disabling the animator, which holds its place.
// State a lasts 0.25 s, or 16 frames, so by frame 20 the layer is in b. Three inactive frames
// bring the count to 23, and a's event at 0 fires again in frame 24.
TEST_F(AnimatorControl, DeactivatingTheObjectRewindsToTheDefaultStates) {
  auto* a = animated(R"({
    "parameters": [{"name": "n", "type": "int"}],
    "layers": [{"name": "L", "states": [
        {"name": "a", "length": 0.25, "events": [{"time": 0, "call": "mark"}]},
        {"name": "b", "length": 1}],
      "transitions": [{"from": "a", "to": "b", "exit_time": 1}]}]})");
  // No transition uses n; it is here to show that the rewind resets states but not parameters.
  a->set_int("n", 5);
  frames(20);
  ASSERT_EQ(a->current_state_name(), "b");
  a->object().set_active(false);
  EXPECT_EQ(a->current_state_name(), "a");
  frames(3);
  a->object().set_active(true);
  frames(1);
  EXPECT_THAT(notes(), ElementsAre("probe.mark@1", "probe.mark@24"));
  EXPECT_EQ(a->get_int("n"), 5) << "parameters keep their values";
}

TEST_F(AnimatorControl, LayersByNameAndTheirWeights) {
  Animator* a = built("cid/run");
  EXPECT_EQ(a->layer_count(), 2);
  EXPECT_EQ(a->layer_index("Base"), 0);
  EXPECT_EQ(a->layer_index("Front"), 1);
  EXPECT_EQ(a->layer_index("Back"), -1);
  EXPECT_EQ(a->layer_weight(0), 1.0f);
  EXPECT_EQ(a->layer_weight(1), 0.5f);

  a->set_layer_weight(1, 0.25f);
  EXPECT_EQ(a->layer_weight(1), 0.25f);
  // Weights are clamped to the range 0 to 1: 3 becomes 1 and -1 becomes 0.
  a->set_layer_weight(1, 3);
  EXPECT_EQ(a->layer_weight(1), 1.0f);
  a->set_layer_weight(1, -1);
  EXPECT_EQ(a->layer_weight(1), 0.0f);
  // A layer index out of range is logged and changes nothing, and reading its weight gives 0.
  a->set_layer_weight(7, 1);
  EXPECT_EQ(a->layer_weight(7), 0.0f);
  EXPECT_TRUE(log().contains("no layer 7"));

  EXPECT_TRUE(a->current_state_is(1, "run_front"));
  EXPECT_FALSE(a->current_state_is(0, "run_front"));
  EXPECT_FALSE(a->current_state_is(5, "run_front"));
  // Base has no run_front, so the search goes on to layer 1.
  a->play("run_front");  // layer -1: the first layer that has it
  EXPECT_TRUE(a->current_state_is(1, "run_front"));
}

// A setter of the wrong type is refused outright, with no conversion: talk_indx stays 3 and is not
// cut to 2 from 2.5. An undeclared name is refused too, and reads as false.
TEST_F(AnimatorControl, MisusedParametersAreLoggedAndChangeNothing) {
  Animator* a = built("cid/walk");
  a->set_trigger("walking");
  a->set_float("talk_indx", 2.5f);
  a->set_bool("jumping", true);
  EXPECT_FALSE(a->get_bool("walking"));
  EXPECT_EQ(a->get_int("talk_indx"), 3);
  EXPECT_FALSE(a->get_bool("jumping"));
  EXPECT_TRUE(log().contains("parameter 'walking' is a bool, not a trigger"));
  EXPECT_TRUE(log().contains("parameter 'talk_indx' is a int, not a float"));
  EXPECT_TRUE(log().contains("no parameter 'jumping' to set"));
  // Had the refused trigger switched walking on, these frames would have moved the layer to walk.
  frames(2);
  EXPECT_EQ(a->current_state_name(), "stand");
}

// Calls are recorded as they are made, whether or not they take effect: grab and speed are not
// parameters of this controller, yet they appear in the list. Each animator keeps its own record,
// and animation() keeps a joint one across all of them.
TEST_F(AnimatorControl, EveryCallIsRecordedInOrder) {
  Animator* body = built("cid/walk");
  Animator* door = animated(R"({"parameters": [{"name": "go", "type": "trigger"}],
                                 "layers": [{"name": "L", "states": [{"name": "a"}]}]})",
                            "door");
  body->set_trigger("grab");
  body->set_bool("walking", true);
  body->set_int("talk_indx", 2);
  body->set_float("speed", 0.5f);
  body->reset_trigger("grab");
  body->play("stand");
  // A play with a time is recorded with its layer and time, while the plain one above gives only
  // the state.
  body->play("walk", 0, 0.25f);
  body->set_layer_weight(0, 1);
  body->set_controller("cid/run");
  // Placed between two calls on body to show that it stays out of body's list but counts in the
  // joint record.
  door->set_trigger("go");
  // Made after the controller swap, so its presence shows that the record outlives the controller.
  body->set_trigger("grab");

  std::vector<std::string> texts;
  // The path resolved while building does not count as a call: the list starts with the first
  // trigger, not with set_controller.
  for (const auto& c : body->calls()) texts.push_back(c.text());
  EXPECT_THAT(texts, ElementsAre("set_trigger grab", "set_bool walking true", "set_int talk_indx 2",
                                 "set_float speed 0.5", "reset_trigger grab", "play stand",
                                 "play walk layer 0 at 0.25", "set_layer_weight Base layer 0 1",
                                 "set_controller cid/run", "set_trigger grab"));
  EXPECT_EQ(body->count("set_trigger", "grab"), 2);
  // Counts across animators: grab twice on body and go once on door. The two lines below narrow
  // the count by argument and by object name.
  EXPECT_EQ(animation().count("set_trigger"), 3);
  EXPECT_EQ(animation().count("set_trigger", "go", "door"), 1);
  EXPECT_EQ(animation().count("set_trigger", "grab", "door"), 0);
  EXPECT_EQ(animation().calls().back().object, "body");
  animation().clear_calls();
  EXPECT_TRUE(animation().calls().empty());
}

}  // namespace
