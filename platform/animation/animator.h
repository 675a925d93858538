#pragma once
// The animator component: plays a controller's states, layer by layer, in phase 6.
//
// One advance (system_update, once per frame while the animator is enabled and
// its object active) does, layer by layer in index order:
//   1. a state not entered yet (the default state at the first advance, or after
//      a rewind or a controller swap) is entered: its behaviours get on_state_enter;
//   2. the state time grows by dt x the state's speed;
//   3. the events that time reached fire, in time order (see clip_timeline.h),
//      on layers whose weight is above 0 only;
//   4. the state's behaviours get on_state_update;
//   5. transitions are tried, any-state ones first, then the state's own, each
//      in listed order; the first whose conditions hold (and whose exit time,
//      if any, the normalized time has reached; it counts the passes of a loop,
//      so an exit time stays open once reached) fires: the old state's
//      behaviours get on_state_exit, the new state starts at time 0 and its
//      behaviours get on_state_enter. A state entered in this advance waits for
//      the next one to advance, fire its events and be left.
// A trigger stays set until a transition uses it; it is cleared when the
// transition fires, and layers later in the same advance still see it, so one
// trigger moves every layer that listens to it, once.
//
// A disabled animator keeps its state and parameters and neither advances nor
// fires events. Deactivating its object rewinds it: every layer goes back to its
// default state at time 0 (parameters keep their values). Without a controller
// the animator keeps whatever parameters it is given, as a recording stand-in.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_call.h"
#include "platform/animation/animator_controller.h"
#include "platform/animation/state_machine_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/resource_path.h"

namespace platform {

class Animator : public Component {
  MURKMOOR_COMPONENT(Animator, Component)
 public:
  static void describe(ClassBuilder<Animator>& c);
  Animator();
  ~Animator() override;

  // Scene data: the controller's resource path, resolved when the animator is created.
  ResourcePath controller;

  // Parameters. Names the controller lacks, or of another kind, are logged and ignored.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  bool get_trigger(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_int(std::string_view name, int value);
  int get_int(std::string_view name) const;
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;

  // Layers.
  int layer_count() const;
  int layer_index(std::string_view name) const;    // -1 when absent
  float layer_weight(int layer) const;             // 0 for a layer that does not exist
  void set_layer_weight(int layer, float weight);  // clamped to 0..1

  // Enters the named state now. layer -1: the first layer that has it. Without a
  // normalized time, a state already playing goes on; with one, the state is
  // (re)entered at that fraction of its clip.
  void play(std::string_view state, int layer = -1,
            std::optional<float> normalized_time = std::nullopt);
  bool current_state_is(int layer, std::string_view state) const;
  std::string current_state_name(int layer = 0) const;  // "" without a controller
  // Clip time over clip length; counts the loops (1.5 = halfway through the second pass).
  float normalized_time(int layer = 0) const;

  // Swapping resets to the controller's defaults (states, parameters, weights).
  // An unknown path is logged and keeps the current controller.
  void set_controller(std::string_view path);
  void set_controller(std::shared_ptr<const AnimatorController> controller);
  bool has_controller() const;
  const AnimatorController* controller_data() const { return controller_.get(); }

  // This animator's recorded calls, in order.
  const std::vector<AnimatorCall>& calls() const { return calls_; }
  int count(std::string_view call, std::string_view name = {}) const;

  void on_create() override;
  void on_disabled() override;
  bool wants_system_update() const override { return true; }
  void system_update(float dt) override;

 private:
  struct Value {
    ParameterKind kind = ParameterKind::trigger;
    bool b = false;
    int i = 0;
    float f = 0;
  };
  struct LayerState {
    int state = 0;
    float time = 0;
    float weight = 1;
    bool entered = false;  // its behaviours had on_state_enter
    bool fresh = true;     // not advanced since it was entered
    bool advanced = false;
    unsigned long long generation = 0;  // bumped at each state change
    // Behaviours per state, for this animator.
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
  };

  void record(std::string call, std::string name, std::string value = {}, int layer = -1);
  void resolve_controller();
  void reset_to_defaults();
  void rewind();
  Value* parameter(std::string_view name, ParameterKind kind, const char* what);
  const Value* find_value(std::string_view name, ParameterKind kind) const;
  void change_state(int layer, int state, float time);
  void enter(int layer);
  void advance_layer(int layer, float dt);
  bool try_transitions(int layer);
  bool transition_passes(const AnimatorTransition& t, int layer) const;
  // Calls each behaviour of the layer's current state; false when the state or
  // the controller changed under it (the rest are then skipped).
  template <class F>
  bool each_behaviour(int layer, F&& call);
  AnimatorStateInfo state_info(int layer) const;
  bool running() const;
  void warn(const std::string& text) const;

  std::shared_ptr<const AnimatorController> controller_;
  bool resolve_pending_ = true;
  unsigned long long controller_generation_ = 0;
  std::map<std::string, Value, std::less<>> values_;
  std::vector<LayerState> layers_;
  std::vector<std::string> consumed_;  // triggers used in the current advance
  // Behaviours of a swapped-out controller, kept until no call of theirs can be on the stack.
  std::vector<std::unique_ptr<StateMachineBehaviour>> retired_;
  int depth_ = 0;  // nesting of system_update and behaviour calls
  std::vector<AnimatorCall> calls_;
};

}  // namespace platform
