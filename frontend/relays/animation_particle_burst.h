#pragma once
// An animation relay: clips call its operation for a particle burst.
#include "platform/core/component.h"
#include "platform/render/particle_emitter.h"

namespace game {

class animation_particle_burst : public platform::Component {
  MURKMOOR_COMPONENT(animation_particle_burst, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_particle_burst>& c);
  platform::Ref<platform::ParticleEmitter> ps;
  int busrt_q = 50;
  void set_burst();
};

}  // namespace game
