#include "scene_objects/generic/Interactable_combine_to_get_things.h"

#include "engine/root/root.h"

namespace game {

void Interactable_combine_to_get_things::combine_with_items_selected() {
  Interactable_object::grab_item();
  // Only the chain exchange uses this class; the content check keeps it so.
  root::remove_item("rusty_chain", 1);
}

void Interactable_combine_to_get_things::cant_use_item_action() {
  if (display_name == "bath_castle_bathtub_name" && last_string_item_combine == "empty_glass") {
    create_player_monologe({"bath_castle_bathtub_nograb"}, "none");
    return;
  }
  Interactable_object::cant_use_item_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_combine_to_get_things)

}  // namespace game
