/*
 * Sets the listed bool, float and int parameters to false or zero at either entry or exit of the
 * state, as disable_on_enter selects.
 */
#include "frontend/relays/disable_animator_vars.h"

#include "platform/animation/animator.h"

namespace game {

void disable_animator_vars::describe(platform::BehaviourBuilder<disable_animator_vars>& b) {
  b.field("bool_list", &disable_animator_vars::bool_list)
      .field("float_list", &disable_animator_vars::float_list)
      .field("int_list", &disable_animator_vars::int_list)
      .field("disable_on_enter", &disable_animator_vars::disable_on_enter);
}

// Each list goes through its own typed setter, so a name belongs in the list that matches its
// parameter's type.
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
  // With the default flag of false the reset happens here, and entry leaves the parameters alone.
  if (!disable_on_enter) disable_vars(animator);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(disable_animator_vars)

}  // namespace game
