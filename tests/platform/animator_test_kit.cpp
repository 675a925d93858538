/*
 * Turns what an animator does into lines of text that tests can compare. The probe component
 * receives the operations called by animation events, the probe behaviour receives state
 * callbacks, and both append to the one journal kept in the run's state, so their entries
 * interleave in call order. Both can also act on the animator from inside a callback, which lets
 * tests change it in the middle of an update. Controllers come from JSON, and a refusal is
 * recorded as a test failure.
 */
#include "animator_test_kit.h"

#include <nlohmann/json.hpp>

namespace animtest {

Journal& journal(platform::Run& run) {
  return run.state<Journal>();
}

void AnimatorProbe::describe(platform::ClassBuilder<AnimatorProbe>& c) {
  c.field("label", &AnimatorProbe::label)
      .op("mark", &AnimatorProbe::mark)
      .op("mark_int", &AnimatorProbe::mark_int)
      .op("mark_float", &AnimatorProbe::mark_float)
      .op("mark_text", &AnimatorProbe::mark_text)
      .op("fire_go", &AnimatorProbe::fire_go)
      .op("stop_animator", &AnimatorProbe::stop_animator);
}
MURKMOOR_REGISTER_COMPONENT(AnimatorProbe)

void AnimatorProbe::note(const std::string& what) {
  // With the default label, mark_int(3) in frame 5 gives "probe.mark_int 3@5".
  journal(run()).entries.push_back(label + "." + what + "@" + std::to_string(run().frame_count()));
}
void AnimatorProbe::mark() {
  note("mark");
}
void AnimatorProbe::mark_int(int v) {
  note("mark_int " + std::to_string(v));
}
void AnimatorProbe::mark_float(float v) {
  note("mark_float " + platform::format_float(v));
}
void AnimatorProbe::mark_text(const std::string& v) {
  note("mark_text " + v);
}
void AnimatorProbe::fire_go() {
  // Noted before acting, so the entry precedes whatever the trigger causes.
  note("fire_go");
  get_component<platform::Animator>()->set_trigger("go");
}
void AnimatorProbe::stop_animator() {
  note("stop_animator");
  get_component<platform::Animator>()->set_enabled(false);
}

void AnimatorProbeBehaviour::describe(platform::BehaviourBuilder<AnimatorProbeBehaviour>& b) {
  b.field("label", &AnimatorProbeBehaviour::label)
      .field("quiet_update", &AnimatorProbeBehaviour::quiet_update)
      .field("trigger_on_exit", &AnimatorProbeBehaviour::trigger_on_exit)
      .field("swap_on_enter", &AnimatorProbeBehaviour::swap_on_enter);
}
MURKMOOR_REGISTER_STATE_BEHAVIOUR(AnimatorProbeBehaviour)

void AnimatorProbeBehaviour::on_state_enter(platform::Animator& a,
                                            const platform::AnimatorStateInfo& s, int layer) {
  // Counted per instance, so "#2" in an entry shows that the same instance was entered again.
  ++enters;
  journal(a.run()).entries.push_back(label + ".enter " + std::string(s.name) + " #" +
                                     std::to_string(enters) + " L" + std::to_string(layer));
  // Swaps after the entry is written, while the animator is still inside its enter callback.
  if (!swap_on_enter.empty()) a.set_controller(swap_on_enter);
}

void AnimatorProbeBehaviour::on_state_update(platform::Animator& a,
                                             const platform::AnimatorStateInfo& s, int) {
  if (!quiet_update) journal(a.run()).entries.push_back(label + ".update " + std::string(s.name));
}

void AnimatorProbeBehaviour::on_state_exit(platform::Animator& a,
                                           const platform::AnimatorStateInfo& s, int) {
  journal(a.run()).entries.push_back(label + ".exit " + std::string(s.name));
  // An empty name means no trigger.
  if (!trigger_on_exit.empty()) a.set_trigger(trigger_on_exit);
}

std::shared_ptr<const platform::AnimatorController> controller(const std::string& json,
                                                               const std::string& name) {
  auto parsed = platform::parse_controller(nlohmann::json::parse(json), name);
  if (auto* err = std::get_if<std::string>(&parsed)) {
    ADD_FAILURE() << *err;
    // ADD_FAILURE does not stop the test, so callers can receive null.
    return nullptr;
  }
  return std::make_shared<const platform::AnimatorController>(
      std::get<platform::AnimatorController>(std::move(parsed)));
}

// The name goes to the object. The controller keeps the helper's default name.
platform::Animator* AnimatorTest::animated(const std::string& json, const std::string& name) {
  platform::Object* o = run().create_object(name);
  o->add_component<AnimatorProbe>();
  auto* a = o->add_component<platform::Animator>();
  a->set_controller(controller(json));
  return a;
}

}  // namespace animtest
