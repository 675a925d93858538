/*
 * Four independent animator state behaviours, driven by the state's enter and exit callbacks. Two
 * of them draw random values, and two apply a fixed change at whichever end of the state their
 * flag selects. Only animator_random_trigger carries a result from entry to exit, in doEmote and
 * _indx; the others work from their configured fields in each callback. The describe functions
 * bind field names to members, and the registrations at the end cover the same four classes.
 */
#include "frontend/relays/state_behaviours.h"

#include "platform/animation/animator.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void animation_script_random_frame::describe(
    platform::BehaviourBuilder<animation_script_random_frame>& b) {
  b.field("min", &animation_script_random_frame::min)
      .field("max", &animation_script_random_frame::max)
      .field("offset", &animation_script_random_frame::offset);
}

void animation_script_random_frame::on_state_enter(platform::Animator& animator,
                                                   const platform::AnimatorStateInfo&, int) {
  // Each entry makes a fresh draw that replaces the parameter's previous value.
  animator.set_float(offset, animator.run().random().range(min, max));
}

void animator_random_trigger::describe(platform::BehaviourBuilder<animator_random_trigger>& b) {
  b.field("triggers", &animator_random_trigger::triggers)
      .field("chance", &animator_random_trigger::chance);
}

void animator_random_trigger::on_state_enter(platform::Animator& animator,
                                             const platform::AnimatorStateInfo&, int) {
  platform::Random& random = animator.run().random();
  // With chance 0.5 a draw of 0.3 goes on and 0.7 stops here, leaving doEmote untouched.
  if (random.range(0.0f, 1.0f) >= chance) return;
  // Nothing to choose from: no trigger is pending, so the exit fires nothing.
  if (triggers.empty()) return;
  doEmote = true;
  // With three triggers this calls range(0, 3); exit checks the index again before using it.
  _indx = random.range(0, static_cast<int>(triggers.size()));
}

void animator_random_trigger::on_state_exit(platform::Animator& animator,
                                            const platform::AnimatorStateInfo&, int) {
  if (!doEmote) return;
  // Reset before the index check, so a choice that no longer fits the list is dropped and not kept
  // for a later exit.
  doEmote = false;
  if (_indx >= 0 && _indx < static_cast<int>(triggers.size()))
    animator.set_trigger(triggers[static_cast<std::size_t>(_indx)]);
}

void change_animator_layer_status::describe(
    platform::BehaviourBuilder<change_animator_layer_status>& b) {
  b.field("layers", &change_animator_layer_status::layers)
      .field("new_weigth", &change_animator_layer_status::new_weigth)
      .field("change_on_Enter", &change_animator_layer_status::change_on_Enter);
}

void change_animator_layer_status::change_status(platform::Animator& animator) {
  // A layer listed twice just receives the same weight again.
  for (int layer : layers) animator.set_layer_weight(layer, new_weigth);
}

void change_animator_layer_status::on_state_enter(platform::Animator& animator,
                                                  const platform::AnimatorStateInfo&, int) {
  if (change_on_Enter) change_status(animator);
}

void change_animator_layer_status::on_state_exit(platform::Animator& animator,
                                                 const platform::AnimatorStateInfo&, int) {
  // Entry acts when the flag is true and exit when it is false, so an unchanged flag gives one
  // application per visit.
  if (!change_on_Enter) change_status(animator);
}

void disable_animator_vars::describe(platform::BehaviourBuilder<disable_animator_vars>& b) {
  b.field("bool_list", &disable_animator_vars::bool_list)
      .field("float_list", &disable_animator_vars::float_list)
      .field("int_list", &disable_animator_vars::int_list)
      .field("disable_on_enter", &disable_animator_vars::disable_on_enter);
}

// Writes constants only, so running it again or listing a name twice gives the same result.
void disable_animator_vars::disable_vars(platform::Animator& animator) {
  for (const auto& name : bool_list) animator.set_bool(name, false);
  for (const auto& name : float_list) animator.set_float(name, 0);
  for (const auto& name : int_list) animator.set_int(name, 0);
}

void disable_animator_vars::on_state_enter(platform::Animator& animator,
                                           const platform::AnimatorStateInfo&, int) {
  if (disable_on_enter) disable_vars(animator);
}

void disable_animator_vars::on_state_exit(platform::Animator& animator,
                                          const platform::AnimatorStateInfo&, int) {
  // disable_on_enter is false by default, so unless it is set the reset waits for exit.
  if (!disable_on_enter) disable_vars(animator);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(animation_script_random_frame)
MURKMOOR_REGISTER_STATE_BEHAVIOUR(animator_random_trigger)
MURKMOOR_REGISTER_STATE_BEHAVIOUR(change_animator_layer_status)
MURKMOOR_REGISTER_STATE_BEHAVIOUR(disable_animator_vars)

}  // namespace game
