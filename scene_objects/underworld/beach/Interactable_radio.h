#pragma once
// Gillman's radio: it plays, and cannot be taken, until Gillman takes his
// headphones off; then its music stops and it can be asked for and taken.
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_emitter.h"

namespace game {

class Interactable_radio : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_radio, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_radio>& c);

  platform::Ref<platform::Animator> gillman_body;       // "side"
  platform::Ref<platform::ParticleEmitter> music_part;  // the music notes
  platform::Ref<platform::AudioSource> ambience_music;

  void scene_start() override;
  void end_use_action() override;
  // The scene's start lines only say that there are some: the radio asks in its
  // own two lines, the second one turning Gillman aside.
  void create_start_monologue(const std::vector<std::string>& lines) override;

  void turn_off_radio();
  void return_from_side();
};

}  // namespace game
