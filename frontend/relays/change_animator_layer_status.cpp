/*
 * Writes one weight to the listed animator layers at either entry or exit of the state, as
 * change_on_Enter selects.
 */
#include "frontend/relays/change_animator_layer_status.h"

#include "platform/animation/animator.h"

namespace game {

void change_animator_layer_status::describe(
    platform::BehaviourBuilder<change_animator_layer_status>& b) {
  b.field("layers", &change_animator_layer_status::layers)
      .field("new_weigth", &change_animator_layer_status::new_weigth)
      .field("change_on_Enter", &change_animator_layer_status::change_on_Enter);
}

void change_animator_layer_status::change_status(platform::Animator& animator) {
  // An empty list changes nothing; the previous weights are not saved, so nothing here puts them
  // back.
  for (int layer : layers) animator.set_layer_weight(layer, new_weigth);
}

void change_animator_layer_status::on_state_enter(platform::Animator& animator,
                                                  const platform::AnimatorStateInfo&, int) {
  if (change_on_Enter) change_status(animator);
}

void change_animator_layer_status::on_state_exit(platform::Animator& animator,
                                                 const platform::AnimatorStateInfo&, int) {
  // Opposite test to the one on entry: while the flag stays the same, one visit to the state
  // applies the weight once.
  if (!change_on_Enter) change_status(animator);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(change_animator_layer_status)

}  // namespace game
