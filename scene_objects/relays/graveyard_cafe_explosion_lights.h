#pragma once
// The graveyard's explosion after the walrus wakes, played once: the player
// vanishes, the lights flash with a bang, and the game moves on to the crypt
// with the walrus's lines waiting there.
#include <string>

#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class graveyard_cafe_explosion_lights : public platform::Component {
  MURKMOOR_COMPONENT(graveyard_cafe_explosion_lights, platform::Component)

 public:
  static void describe(platform::ClassBuilder<graveyard_cafe_explosion_lights>& c);

  platform::Ref<platform::Animator> lights_anim;
  platform::ClipRef sfx_expl;
  // Scene data only: the explosion's event is always "graveyard_cafe_ligths".
  std::string event_name = "graveyard_cafe_ligths";

  // Blocks input here; the input controller starts later and leaves it blocked.
  void scene_start() override;
  void play_movie();
  void change_screen();
};

}  // namespace game
