/*
 * Registers the component; its one method is inline in the header.
 */
#include "scene_objects/generic/Int_horse_head.h"

namespace game {

MURKMOOR_REGISTER_COMPONENT(Int_horse_head)

}  // namespace game
