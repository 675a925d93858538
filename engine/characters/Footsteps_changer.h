#pragma once
// A floor zone giving the player other footstep sounds while standing in it.
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace game {

class Footsteps_changer : public platform::Component {
  MURKMOOR_COMPONENT(Footsteps_changer, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Footsteps_changer>& c);

  platform::ClipRef sfx_1, sfx_2;
  std::vector<platform::Ref<platform::Collider>> col_array;
  bool hit = false;  // the player stood in it last frame

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
