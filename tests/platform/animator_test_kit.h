#pragma once
// Pieces shared by the animator tests: a component that notes the operations
// animation events call on it, a behaviour that notes its calls, and a fixture
// that builds an animated object from a controller written as JSON.
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animation_system.h"
#include "platform/animation/animator.h"
#include "platform/animation/controller_json.h"
#include "support/run_fixture.h"

namespace animtest {

// What events and behaviours did, in order, for one run.
struct Journal {
  std::vector<std::string> entries;
};
Journal& journal(platform::Run& run);

// Notes "<label>.<op>[ arg]@<frame>".
class AnimatorProbe : public platform::Component {
  MURKMOOR_COMPONENT(AnimatorProbe, platform::Component)
 public:
  static void describe(platform::ClassBuilder<AnimatorProbe>& c);
  std::string label = "probe";
  void mark();
  void mark_int(int v);
  void mark_float(float v);
  void mark_text(const std::string& v);
  void fire_go();        // sets the trigger "go" on the object's animator
  void stop_animator();  // disables the object's animator
  void note(const std::string& what);
};

// Notes "<label>.enter|update|exit <state>"; optional actions on enter and exit.
class AnimatorProbeBehaviour : public platform::StateMachineBehaviour {
  MURKMOOR_STATE_BEHAVIOUR(AnimatorProbeBehaviour)
 public:
  static void describe(platform::BehaviourBuilder<AnimatorProbeBehaviour>& b);
  void on_state_enter(platform::Animator& a, const platform::AnimatorStateInfo& s,
                      int layer) override;
  void on_state_update(platform::Animator& a, const platform::AnimatorStateInfo& s,
                       int layer) override;
  void on_state_exit(platform::Animator& a, const platform::AnimatorStateInfo& s,
                     int layer) override;
  std::string label = "b";
  bool quiet_update = false;
  std::string trigger_on_exit;  // set on the animator when the state is left
  std::string swap_on_enter;    // controller path the animator swaps to on entry
  int enters = 0;               // per instance
};

// Parses or fails the test.
std::shared_ptr<const platform::AnimatorController> controller(const std::string& json,
                                                               const std::string& name = "test");

class AnimatorTest : public testkit::RunTest {
 protected:
  // An object "body" with a probe and an animator playing `json`.
  platform::Animator* animated(const std::string& json, const std::string& name = "body");
  std::vector<std::string>& notes() { return journal(run()).entries; }
  platform::AnimationSystem& animation() { return run().animation(); }
};

}  // namespace animtest
