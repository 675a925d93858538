/*
 * Brings a character into the scene, plays its animations, shows its spoken lines and sounds its
 * steps. Creation places the player at the spawn point first and then lets a loaded position
 * override it. Each frame advances the walk before turning an idle character to its look target.
 * Named states go through animate, which remembers the last one so that stop_talk can tell whether
 * the character already stands.
 */
#include "engine/characters/Game_Character.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/camera/camera_position.h"
#include "engine/characters/Animator_body_events.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/interaction/verb_menu.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Game_Character::describe(platform::ClassBuilder<Game_Character>& c) {
  c.field("direction_pointer", &Game_Character::direction_pointer)
      .field("camera_properties", &Game_Character::camera_properties)
      .field("text_position", &Game_Character::text_position)
      .field("verb_menu_instance", &Game_Character::verb_menu_instance)
      .field("PathFinder", &Game_Character::PathFinder)
      .field("look_follow_target", &Game_Character::look_follow_target)
      .field("movement_speed", &Game_Character::movement_speed)
      .field("direction_angle", &Game_Character::direction_angle)
      .field("body", &Game_Character::body)
      .field("sp_render", &Game_Character::sp_render)
      .field("layered_animation", &Game_Character::layered_animation)
      .field("transform_body", &Game_Character::transform_body)
      .field("text_color", &Game_Character::text_color)
      .field("sfx_step1", &Game_Character::sfx_step1)
      .field("sfx_step2", &Game_Character::sfx_step2)
      .op("cancel_walk", &Game_Character::cancel_walk)
      .op("force_walking", &Game_Character::force_walking)
      .op("look_left", &Game_Character::look_left)
      .op("look_right", &Game_Character::look_right)
      .op("set_as_director_target", &Game_Character::set_as_director_target)
      .op("clean_character_actions", &Game_Character::clean_character_actions)
      .op("animate", &Game_Character::animate)
      .op("trigger_animation", &Game_Character::trigger_animation)
      .op("emote", &Game_Character::emote)
      .op("play_animator", &Game_Character::play_animator)
      .op("stop_animator", &Game_Character::stop_animator)
      .op("hide_body", &Game_Character::hide_body)
      .op("show_body", &Game_Character::show_body)
      .op("step_sound_one", &Game_Character::step_sound_one)
      .op("step_sound_two", &Game_Character::step_sound_two)
      .op("complete_use_animation", &Game_Character::complete_use_animation)
      .op("end_use_animation", &Game_Character::end_use_animation)
      .op("exit_door", &Game_Character::exit_door)
      .op("change_scene", &Game_Character::change_scene)
      .op("hide_verb_coin", &Game_Character::hide_verb_coin);
}

bool Game_Character::is_player() const {
  return object().compare_tag("Player");
}

// Lifecycle.

void Game_Character::on_create() {
  // Must come before set_as_player: copying the spawn point's direction sets layer weights through
  // these indices.
  set_animation_layer_names();
  // Now, while the menu is still active: it hides itself when it starts, and
  // a search by tag finds only active objects.
  if (is_player()) find_verb_menu();
  set_as_player();
  // Runs after the spawn search, so a valid saved position wins over the spawn point, and a
  // refused one leaves the player standing there.
  check_position_loadgame();
  check_body_event_handler();
}

void Game_Character::frame_update() {
  // Goes first, so the look target is checked against this frame's walking flag.
  follow_path();
  check_look_follow_target();
}

void Game_Character::set_as_player() {
  if (!is_player()) return;
  root_state& s = root::state();
  s.player_script = this;
  text_color = s.player_text_color;
  search_spawn_position();
  root::try_auto_save();
}

void Game_Character::search_spawn_position() {
  const std::string& spawn = root::state().player_spawn;
  // The name "none" keeps the place the character has in the scene, and so does a name that no
  // "Respawn" object bears.
  if (spawn == "none") return;
  for (platform::Object* o : run().find_all_with_tag("Respawn")) {
    if (o->name() != spawn) continue;
    object().set_position(o->position());
    copy_direction(o);
    // Null when the spawn point has no director; check_starting_cutscene then goes straight to the
    // buffered lines.
    start_cutscene = o->get_component<cutscene_director>();
    return;
  }
}

void Game_Character::check_position_loadgame() {
  root_state& s = root::state();
  // Characters other than the player return here without touching the flag, so it stays set until
  // the player reads it.
  if (!is_player() || !s.set_player_position_load) return;
  Game& g = saveload_bh::get_currentGame();
  // Cleared before the coordinates are checked, so a refused position is not tried again on a
  // later scene entry.
  s.set_player_position_load = false;
  // Scenes span some dozens of units; anything else comes from a damaged file
  // and would leave the player nowhere to be seen or reached.
  constexpr float kFarthest = 100000;
  // Both limits are inclusive: 100000 passes and 100001 does not. NaN and infinity fail the first
  // test.
  auto placeable = [](float v) { return std::isfinite(v) && std::fabs(v) <= kFarthest; };
  if (!placeable(g.char_position_x) || !placeable(g.char_position_y)) {
    char where[64];
    std::snprintf(where, sizeof where, "(%g, %g)", static_cast<double>(g.char_position_x),
                  static_cast<double>(g.char_position_y));
    run().log().warning(std::string("the saved position ") + where +
                        " is no place in the scene; the player starts at the scene's spawn point");
    return;
  }
  object().set_position({g.char_position_x, g.char_position_y, 0});
}

void Game_Character::check_body_event_handler() {
  platform::Animator* b = body.get();
  // An event relay already on the animator's object is kept as it is; only a newly added one is
  // pointed at this character.
  if (!b || b->object().get_component<Animator_body_events>()) return;
  b->object().add_component<Animator_body_events>()->_script = this;
}

void Game_Character::check_starting_cutscene() {
  if (cutscene_director* d = start_cutscene.get()) d->check_script(d->step_indx);
  root_state& s = root::state();
  if (s.buffered_start_dialog.empty()) return;
  // The lines are taken out and the buffer emptied before the monologue is created, so they are
  // spoken once. The explicit clear is needed because a moved-from vector has no guaranteed
  // content.
  std::vector<std::string> lines = std::move(s.buffered_start_dialog);
  s.buffered_start_dialog.clear();
  root::create_player_monologe(lines, "none");
}

// Only x and y are kept; check_position_loadgame puts the character back at z 0.
void Game_Character::update_save_position() {
  platform::Vec3 p = object().position();
  Game& g = saveload_bh::get_currentGame();
  g.char_position_x = p.x;
  g.char_position_y = p.y;
}

void Game_Character::find_verb_menu() {
  // A menu assigned in the scene, or found by an earlier call, is kept and saves the search.
  if (verb_menu_instance) return;
  platform::Object* o = run().find_with_tag("verb_menu");
  if (!o) return;
  verb_menu_instance = o->get_component<verb_menu>();
  run().log().info("verb menu found: " + o->path());
}

// Animation.

void Game_Character::animate(const std::string& _state) {
  // A line said without a talking animation names none.
  if (_state.empty()) return;
  platform::Animator* b = body.get();
  if (!b) {
    run().log().info("no animator found");
    return;
  }
  // Recorded only once an animator is known to exist, so a request that could not be played leaves
  // the previous name in place.
  last_animation = _state;
  // Walking is a lasting flag rather than a trigger. The animator gets the current value of
  // walking, so the same call both starts and stops the movement, and callers must set the field
  // first.
  if (_state == "walk") {
    b->set_bool("walking", walking);
    return;
  }
  int talk_indx = 0;
  if (_state == "talk")
    talk_indx = run().random().range(1, 3);
  else if (_state == "talk_notes")
    talk_indx = 4;
  else if (_state == "talk_notes_read")
    talk_indx = 5;
  else if (_state == "talk_notes_check")
    talk_indx = 6;
  // Zero means no talking state matched, and the name itself is fired as a trigger below.
  // "talk_notes_read", for instance, sets the index to 5 and fires "talk".
  if (talk_indx != 0) {
    // The index goes in before the trigger, so the animator already holds the right variant when
    // it reacts.
    b->set_int("talk_indx", talk_indx);
    b->set_trigger("talk");
    return;
  }
  b->set_trigger(_state);
}

void Game_Character::trigger_animation(const std::string& _name) {
  if (body) body->set_trigger(_name);
}

void Game_Character::set_animation_integer(const std::string& _string, int _value) {
  if (body) body->set_int(_string, _value);
}

void Game_Character::set_animation_state(const std::string& _name, bool _value) {
  // Writes only on a change, so callers may repeat the same value freely.
  if (body && body->get_bool(_name) != _value) body->set_bool(_name, _value);
}

void Game_Character::emote(int _e) {
  if (!body) return;
  body->set_int("emote_indx", _e);
  body->set_trigger("emote");
}

void Game_Character::play_animator(const std::string& _name) {
  if (!body) return;
  // The animator may have been switched off by stop_animator, so it is enabled before the state is
  // played.
  body->set_enabled(true);
  body->play(_name);
}

void Game_Character::stop_animator() {
  if (body) body->set_enabled(false);
}

void Game_Character::hide_body() {
  calculation::change_alpha(0, sp_render.get());
}
void Game_Character::show_body() {
  calculation::change_alpha(1, sp_render.get());
}

// Picks the object to flip: the assigned transform if there is one, else the animator's own
// object, else null, in which case the facing calls do nothing.
platform::Object* Game_Character::mirrored_object() const {
  if (transform_body) return transform_body.get();
  return body ? &body->object() : nullptr;
}

void Game_Character::set_body_left() {
  // Replaces the whole local scale, not just the sign of x, so any other size set on this object
  // is lost at each turn.
  if (platform::Object* o = mirrored_object()) o->set_local_scale({-1, 1, 1});
}

void Game_Character::set_body_right() {
  if (platform::Object* o = mirrored_object()) o->set_local_scale({1, 1, 1});
}

void Game_Character::set_animation_layer_names() {
  platform::Animator* b = body.get();
  if (!b) return;
  front_layer = b->layer_index("Front");
  back_layer = b->layer_index("Back");
  side_layer = b->layer_index("Side");
  sideBack_layer = b->layer_index("Side_back");
}

// Speech.

void Game_Character::talk(const std::string& _text, const std::string& _talk_anim) {
  // A line listed as an inventory text is shown without a talking animation and in white; any
  // other line plays the given animation and uses the character's own colour.
  if (std::find(inv_diags.begin(), inv_diags.end(), _text) != inv_diags.end()) {
    stop_talk();
    set_inv_text();
  } else {
    animate(_talk_anim);
    set_text();
  }
  // Both branches have just fetched text_obj anew. Without a text manager it is null, and the line
  // is not shown.
  if (floating_text* label = text_obj.get()) label->set_Text(_text);
}

void Game_Character::stop_talk() {
  if (last_animation == "stand") return;
  root_state& s = root::state();
  floating_text_manager* tm = s.text_manager.get();
  // While an interactable is buffered in the root state, the character returns to standing only if
  // a line is still being spoken; with none buffered it does so in any case.
  if (!s.buffered_interactable || (tm && tm->talking)) animate("stand");
}

void Game_Character::set_text() {
  floating_text_manager* tm = root::state().text_manager.get();
  text_obj = tm ? tm->get_text(is_player()) : nullptr;
  if (floating_text* label = text_obj.get()) {
    label->set_Color(text_color);
    label->set_target(text_position.get());
  }
}

void Game_Character::set_inv_text() {
  floating_text_manager* tm = root::state().text_manager.get();
  // Asks with false even for the player, unlike set_text.
  text_obj = tm ? tm->get_text(false) : nullptr;
  if (floating_text* label = text_obj.get()) {
    label->set_Color({1, 1, 1, 1});
    label->set_target(text_position.get());
  }
}

// Footsteps: the floor zone's, else the character's own, else the scene's default.
void Game_Character::step_sound(bool _left_foot) {
  // The fallback is decided for each foot on its own: a zone that sets only sfx_altstep1 changes
  // the left step, while the right one still uses the character's sound.
  platform::ClipRef clip = _left_foot ? sfx_altstep1 : sfx_altstep2;
  if (!clip) clip = _left_foot ? sfx_step1 : sfx_step2;
  if (!clip)
    if (Obj_repository* repo = root::state().Obj_repo.get())
      clip = _left_foot ? repo->normal_step_1 : repo->normal_step_2;
  music_manager::play_sound(clip, object().position());
}

MURKMOOR_REGISTER_COMPONENT(Game_Character)

}  // namespace game
