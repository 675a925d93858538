/*
 * Switches an object on and off and remembers the state through a single event. Scene start reads
 * the event, each use flips the state and rewrites the event, and both finish in apply_state,
 * which updates the object and the command text.
 */
#include "scene_objects/generic/Interactable_on_off_with_sound.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_on_off_with_sound::describe(
    platform::ClassBuilder<Interactable_on_off_with_sound>& c) {
  using I = Interactable_on_off_with_sound;
  c.field("on_off_event", &I::on_off_event)
      .field("start_off", &I::start_off)
      .field("obj_on_off", &I::obj_on_off)
      .field("is_active", &I::is_active)
      .op("check_command_text_use", &I::check_command_text_use);
}

void Interactable_on_off_with_sound::apply_state() {
  if (platform::Object* o = obj_on_off.get()) o->set_active(is_active);
  check_command_text_use();
}

void Interactable_on_off_with_sound::scene_start() {
  // The event means "changed from the start". With start_off true, no event gives inactive and a
  // recorded one gives active; with start_off false it is the reverse.
  is_active = root::get_event(on_off_event) ? start_off : !start_off;
  apply_state();
}

void Interactable_on_off_with_sound::complete_use_action() {
  is_active = !is_active;
  // Must mirror scene_start: with start_off true, switching on makes the two equal, so the event
  // is added and the next start is active again.
  if (is_active == start_off)
    root::add_event(on_off_event);
  else
    root::remove_event(on_off_event);
  apply_state();
  Interactable_object::complete_use_action();
}

void Interactable_on_off_with_sound::complete_use_item_action() {
  // A switch that only takes an item names no item to give: "none" must never
  // reach the inventory (nor the save).
  if (grab_id != "none") root::add_item(grab_id, 1, true);
  root::remove_item(combine_id, 1);
  animate_end_use();
}

void Interactable_on_off_with_sound::check_command_text_use() {
  text_command_display_use = is_active ? "turn_off" : "turn_on";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_on_off_with_sound)

}  // namespace game
