#pragma once
// The dish towel behind Tito: it can be taken only while he looks behind him;
// taking it keeps him looking for his full time.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_tito;

class Interactable_dishtowel : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_dishtowel, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_dishtowel>& c);

  platform::Ref<Interactable_tito> tito_script;

  void scene_start() override;
  void use_action() override;
};

}  // namespace game
