#pragma once
// The bicycle in the bedroom: the screwdriver released on it goes to the hotspot
// behind it (the old clock), as if released there. Any other item, or the
// screwdriver once that hotspot is gone, is refused here.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_bicycle : public Interactable_object {
  MURKMOOR_COMPONENT(Int_bicycle, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_bicycle>& c);

  platform::Ref<Interactable_object> int_script;  // the hotspot that really takes the screwdriver

  void scene_start() override;
  void use_with_item_selected() override;
};

}  // namespace game
