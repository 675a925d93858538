/*
 * Takes and gives up the director's place in the root state, together with the input block.
 */
#include "scene_objects/kit/hotspot_step_script.h"

#include "engine/root/root.h"

namespace game {

void hotspot_step_script::start(int first_step) {
  step_ = first_step;
  root::state().current_cutscene_director = &owner_;
  root::set_Input_blocked(true);
}

void hotspot_step_script::end() {
  // Another script may have become the director since the start, so only this script's own entry
  // is cleared.
  if (running()) root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
}

bool hotspot_step_script::running() const {
  return root::state().current_cutscene_director.get() == &owner_;
}

}  // namespace game
