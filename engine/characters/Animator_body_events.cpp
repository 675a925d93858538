/*
 * Turns animation events into calls: use gestures and footsteps go to a character script, sounds
 * and voices to the music manager. The script may be assigned beforehand or is taken from the root
 * state at scene start. Character events are dropped while there is no script, but sound events do
 * not depend on one.
 */
#include "engine/characters/Animator_body_events.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Animator_body_events::describe(platform::ClassBuilder<Animator_body_events>& c) {
  c.field("_script", &Animator_body_events::_script)
      .op("complete_use_animation", &Animator_body_events::complete_use_animation)
      .op("end_use_animation", &Animator_body_events::end_use_animation)
      .op("step_sound_one", &Animator_body_events::step_sound_one)
      .op("step_sound_two", &Animator_body_events::step_sound_two)
      .op("play_sound", &Animator_body_events::play_sound)
      .op("play_sound_by_name", &Animator_body_events::play_sound_by_name)
      .op("play_voice", &Animator_body_events::play_voice);
}

void Animator_body_events::scene_start() {
  // An assigned script wins, so a body that is not the player's needs its own to avoid driving the
  // player.
  if (!_script) _script = root::state().player_script;
}

void Animator_body_events::complete_use_animation() {
  if (Game_Character* c = _script.get()) c->complete_use_animation();
}

void Animator_body_events::end_use_animation() {
  if (Game_Character* c = _script.get()) c->end_use_animation();
}

void Animator_body_events::step_sound_one() {
  // The flag tells the two steps of the walk apart; step_sound_two passes false.
  if (Game_Character* c = _script.get()) c->step_sound(true);
}

void Animator_body_events::step_sound_two() {
  if (Game_Character* c = _script.get()) c->step_sound(false);
}

// Clip events carry text: the clip is named by its resource path.
void Animator_body_events::play_sound(const std::string& _aud) {
  music_manager::play_sound(music_manager::load_clip(_aud), object().position());
}

void Animator_body_events::play_sound_by_name(const std::string& _name) {
  // Hands the name itself to the manager, with no clip loaded here.
  music_manager::play_sound(_name, object().position());
}

void Animator_body_events::play_voice(const std::string& _name) {
  // Voices are given the origin, not this object's position, unlike the sounds above.
  music_manager::play_voice(_name, {0, 0, 0});
}

MURKMOOR_REGISTER_COMPONENT(Animator_body_events)

}  // namespace game
