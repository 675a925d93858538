/*
 * Exposes the list of accepted items as a field and registers the component.
 */
#include "scene_objects/underworld/sewers/Int_sewers_water.h"

namespace game {

void Int_sewers_water::describe(platform::ClassBuilder<Int_sewers_water>& c) {
  c.field("array_combinations", &Int_sewers_water::array_combinations);
}

MURKMOOR_REGISTER_COMPONENT(Int_sewers_water)

}  // namespace game
