#pragma once
// Sets its hotspot up once by the story flags when its scene starts.

#include "platform/core/component.h"

namespace game {

class Interactable_object;

// The photo pile's hotspot: unusable once the staff is broken or the love letter
// is held, with its own refusal line once the staff is broken.
class RinoPhoto_change_use_on_events : public platform::Component {
  MURKMOOR_COMPONENT(RinoPhoto_change_use_on_events, platform::Component)

 public:
  platform::Ref<Interactable_object> script_go;
  void scene_start() override;
};

}  // namespace game
