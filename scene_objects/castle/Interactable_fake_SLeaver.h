#pragma once
// The hidden lever, a wobbly candle holder by the trap: a pull moves the lever
// and drops the anvil; once Dan is trapped below, the anvil lands on him, with
// its sound and a line before the pull.
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Interactable_fake_SLeaver : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_fake_SLeaver, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_fake_SLeaver>& c);

  platform::Ref<platform::Animator> leaver;
  platform::Ref<platform::Animator> heavy;  // the anvil
  platform::Ref<platform::Animator> dan;
  platform::ClipRef fx_anvil;

  void scene_start() override;
  void complete_use_action() override;
  void anvil_sound();
};

}  // namespace game
