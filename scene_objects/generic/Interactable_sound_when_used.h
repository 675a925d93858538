#pragma once
// A hotspot that plays its own sound where it stands when it is used.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_sound_when_used : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_sound_when_used, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_sound_when_used>& c);

  platform::ClipRef audio_effect;  // may be none

  void complete_use_action() override;
};

}  // namespace game
