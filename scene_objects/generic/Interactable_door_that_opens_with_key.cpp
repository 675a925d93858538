/*
 * Turns a hotspot into a door once its opening event is recorded. Using the key and starting the
 * scene both end in open_door, so a door opened earlier comes back in the same state.
 */
#include "scene_objects/generic/Interactable_door_that_opens_with_key.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_door_that_opens_with_key::describe(
    platform::ClassBuilder<Interactable_door_that_opens_with_key>& c) {
  using I = Interactable_door_that_opens_with_key;
  c.field("open_event_name", &I::open_event_name)
      .field("open_animation", &I::open_animation)
      .field("audio_open", &I::audio_open)
      .field("door_open_name", &I::door_open_name)
      .op("open_door", &I::open_door)
      .op("play_sound", &I::play_sound);
}

void Interactable_door_that_opens_with_key::scene_start() {
  if (!root::get_event(open_event_name)) return;
  // A different trigger from the one the key sets, and no sound: here the door was opened before,
  // while "animate" goes with the moment of opening.
  if (platform::Animator* a = open_animation.get()) a->set_trigger("open");
  open_door();
}

void Interactable_door_that_opens_with_key::combine_with_items_selected() {
  root::add_event(open_event_name);
  root::remove_item(combine_id, 1);
  if (platform::Animator* a = open_animation.get()) a->set_trigger("animate");
  open_door();
  play_sound();
}

void Interactable_door_that_opens_with_key::open_door() {
  // Set on the instance only; open_event_name is what carries the opening over to the next scene
  // start.
  is_door = true;
  display_name = door_open_name;
}

void Interactable_door_that_opens_with_key::play_sound() {
  if (audio_open) music_manager::play_sound(audio_open, object().position());
}

MURKMOOR_REGISTER_COMPONENT(Interactable_door_that_opens_with_key)

}  // namespace game
