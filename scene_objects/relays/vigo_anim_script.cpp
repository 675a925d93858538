/*
 * Raises and lowers animator flags for an energy effect; an animator whose reference is empty is
 * skipped and the other still gets its flag.
 */
#include "scene_objects/relays/vigo_anim_script.h"

namespace game {

void vigo_anim_script::describe(platform::ClassBuilder<vigo_anim_script>& c) {
  using V = vigo_anim_script;
  c.field("energy_anim", &V::energy_anim)
      .field("vigo_anim", &V::vigo_anim)
      .op("activate_energy", &V::activate_energy)
      .op("deactivate_energy", &V::deactivate_energy);
}

void vigo_anim_script::activate_energy() {
  if (platform::Animator* a = vigo_anim.get()) a->set_bool("energy", true);
  if (platform::Animator* a = energy_anim.get()) a->set_bool("active", true);
}

// Lowers "active" on the effect alone; "energy" on vigo_anim stays as activate_energy left it.
void vigo_anim_script::deactivate_energy() {
  if (platform::Animator* a = energy_anim.get()) a->set_bool("active", false);
}

MURKMOOR_REGISTER_COMPONENT(vigo_anim_script)

}  // namespace game
