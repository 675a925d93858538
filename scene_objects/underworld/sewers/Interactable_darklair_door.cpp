/*
 * Turns a plain hotspot into a door once the right item is used, and again at scene start when
 * event_open is recorded. Both paths meet in open_door, which sets is_door and shows the clean
 * sprite.
 */
#include "scene_objects/underworld/sewers/Interactable_darklair_door.h"

#include "engine/root/root.h"

namespace game {

void Interactable_darklair_door::describe(platform::ClassBuilder<Interactable_darklair_door>& c) {
  using D = Interactable_darklair_door;
  c.field("sp_clean_door", &D::sp_clean_door)
      .field("event_open", &D::event_open)
      .field("dialog_wrong_item", &D::dialog_wrong_item);
}

void Interactable_darklair_door::scene_start() {
  check_start_disapear();
  combine_id = "dish_towe";
  if (root::get_event(event_open)) open_door();
}

void Interactable_darklair_door::combine_with_items_selected() {
  open_door();
  root::add_event(event_open);
}

void Interactable_darklair_door::cant_use_item_action() {
  // The base handling is not called, so each refused item gets these same lines.
  create_player_monologe(dialog_wrong_item);
}

void Interactable_darklair_door::open_door() {
  is_door = true;
  if (platform::SpriteRenderer* clean = sp_clean_door.get()) clean->set_enabled(true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_darklair_door)

}  // namespace game
