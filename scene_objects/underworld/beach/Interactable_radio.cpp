/*
 * Keeps the radio playing until turn_off_radio is called, either by the animation relay or by
 * scene_start when headphones_off is already recorded. That call stops the sound and sets
 * can_be_use. Asking for the radio then plays two fixed lines, and the end of the use schedules
 * Gillman's "side" trigger.
 */
#include "scene_objects/underworld/beach/Interactable_radio.h"

#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace game {

void Interactable_radio::describe(platform::ClassBuilder<Interactable_radio>& c) {
  c.field("gillman_body", &Interactable_radio::gillman_body)
      .field("music_part", &Interactable_radio::music_part)
      .field("ambience_music", &Interactable_radio::ambience_music)
      .op("turn_off_radio", &Interactable_radio::turn_off_radio)
      .op("return_from_side", &Interactable_radio::return_from_side);
}

void Interactable_radio::scene_start() {
  check_start_disapear();
  if (!root::get_event("headphones_off")) return;
  // On a later visit the notes object is switched off entirely, while the live turn-off only drops
  // its emission rate to 0.
  if (platform::ParticleEmitter* notes = music_part.get()) notes->object().set_active(false);
  turn_off_radio();
}

void Interactable_radio::turn_off_radio() {
  if (platform::ParticleEmitter* notes = music_part.get()) notes->set_rate(0);
  can_be_use = true;
  if (platform::AudioSource* music = ambience_music.get()) music->stop();
}

// The lines passed in are ignored; the conversation is built from the two items here.
void Interactable_radio::create_start_monologue(const std::vector<std::string>& /*lines*/) {
  root::state().buffered_interactable = this;
  std::vector<Talk_item> ask = {
      Talk_item("radio_grab_1", "talk", true, Talk_item::time_deff),
      Talk_item("radio_grab_2", "side", true, Talk_item::time_deff),
  };
  if (floating_text_manager* manager = root::state().text_manager.get())
    manager->set_conversation(ask, true);
}

void Interactable_radio::end_use_action() {
  // Scheduled before the base ending runs, so the trigger fires 2 s after the use ends.
  invoke("return_from_side", 2.0f);
  Interactable_object::end_use_action();
}

void Interactable_radio::return_from_side() {
  if (platform::Animator* body = gillman_body.get()) body->set_trigger("side");
}

MURKMOOR_REGISTER_COMPONENT(Interactable_radio)

}  // namespace game
