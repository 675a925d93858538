/*
 * Emits a preset number of particles when a clip calls for it.
 */
#include "frontend/relays/animation_particle_burst.h"

#include "frontend/relays/relay_warnings.h"

namespace game {

using relay_warnings::unset;

void animation_particle_burst::describe(platform::ClassBuilder<animation_particle_burst>& c) {
  c.field("ps", &animation_particle_burst::ps)
      .field("busrt_q", &animation_particle_burst::busrt_q)
      .op("set_burst", &animation_particle_burst::set_burst);
}

void animation_particle_burst::set_burst() {
  if (!ps) return unset(*this, "ps", "set_burst");
  // The count is 50 unless the registered field `busrt_q` is given another value.
  ps->emit(busrt_q);
}

MURKMOOR_REGISTER_COMPONENT(animation_particle_burst)

}  // namespace game
