/*
 * Adds an optional sound to a use: the clip, if one is set, plays at the object's own position,
 * and the base class then completes the use as usual.
 */
#include "scene_objects/generic/Interactable_sound_when_used.h"

#include "engine/sound/music_manager.h"

namespace game {

void Interactable_sound_when_used::describe(
    platform::ClassBuilder<Interactable_sound_when_used>& c) {
  c.field("audio_effect", &Interactable_sound_when_used::audio_effect);
}

void Interactable_sound_when_used::complete_use_action() {
  if (audio_effect) music_manager::play_sound(audio_effect, object().position());
  Interactable_object::complete_use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_sound_when_used)

}  // namespace game
