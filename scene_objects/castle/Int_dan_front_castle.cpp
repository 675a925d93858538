/*
 * Answers an item that cannot be used here with a player monologue made from two line keys.
 */
#include "scene_objects/castle/Int_dan_front_castle.h"

namespace game {

void Int_dan_front_castle::describe(platform::ClassBuilder<Int_dan_front_castle>&) {}

void Int_dan_front_castle::cant_use_item_action() {
  create_player_monologe({"dan_nouse_any_1", "dan_nouse_any_2"}, "none");
}

MURKMOOR_REGISTER_COMPONENT(Int_dan_front_castle)

}  // namespace game
