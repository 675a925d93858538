#pragma once
// Betsy the fly. The spores make her fall in love with the player: from then on
// she turns to face him, and a hair of hers can be taken; before, a grab gets
// nothing but her refusal.
#include "engine/interaction/Interactable_actor.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/particle_emitter.h"

namespace game {

class Interactable_betsy : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_betsy, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_betsy>& c);

  platform::Ref<platform::Object> turn_go;  // the part mirrored to face the player
  platform::ClipRef sfx_spores;
  platform::Ref<platform::ParticleEmitter> part_spores;
  bool is_inlove = false;

  void scene_start() override;
  void complete_use_action() override;
  void complete_use_item_action() override;
  void special_mouseenter_function() override;
  void frame_update() override;
  void inlove();
};

}  // namespace game
