/*
 * Plays the jail break as a numbered sequence in continue_script, one step per call.
 * combine_with_items_selected resets movie_step and registers this object as director. After that
 * a step either schedules its successor through a timer or leaves it to a continue_script call
 * from outside, as the spoken steps do. Characters, markers and props are optional references
 * checked before use, so an unset one drops its part of a step and the sequence still advances.
 */
#include "scene_objects/underworld/jail/Int_padlock.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Int_padlock::describe(platform::ClassBuilder<Int_padlock>& c) {
  using P = Int_padlock;
  c.field("vigo", &P::vigo)
      .field("foxy", &P::foxy)
      .field("wal", &P::wal)
      .field("mang", &P::mang)
      .field("spr_door_fall", &P::spr_door_fall)
      .field("sp_door", &P::sp_door)
      .field("bomb_go", &P::bomb_go)
      .field("charge_go", &P::charge_go)
      .field("door", &P::door)
      .field("charge", &P::charge)
      .field("cid_throws_dummy", &P::cid_throws_dummy)
      .field("pathfinder_cid_escapes", &P::pathfinder_cid_escapes)
      .field("step_cid_walks_detonator", &P::step_cid_walks_detonator)
      .field("step_vigo_enters", &P::step_vigo_enters)
      .field("step_vigo_walks_cast", &P::step_vigo_walks_cast)
      .field("step_romeros_escape", &P::step_romeros_escape)
      .field("step_cid_throw_obj", &P::step_cid_throw_obj)
      .op("continue_script", &P::continue_script)
      .op("vigo_enters", &P::vigo_enters)
      .op("set_timer", &P::set_timer)
      .op("deton_anim_leaver", &P::deton_anim_leaver);
}

namespace {

// Both the character and its body are checked, so the steps can name an actor without testing for
// it.
void body_bool(Game_Character* who, const char* name, bool value) {
  if (who && who->body) who->body->set_bool(name, value);
}

void body_trigger(Game_Character* who, const char* name) {
  if (who && who->body) who->body->set_trigger(name);
}

}  // namespace

void Int_padlock::scene_start() {
  combine_id = "potasium_deton_ruber_juice";
  vigo_theme = music_manager::load_clip("music_basement");
  check_start_disapear();
}

void Int_padlock::cant_use_item_action() {
  const std::string& item = last_string_item_combine;
  // These names are combine_id with the ruber part, the juice part or both left out: unfinished
  // charges, answered with a hint instead of the general refusal.
  if (item == "potasium_deton" || item == "potasium_deton_juice" ||
      item == "potasium_deton_ruber") {
    create_player_monologe(diag_cant_bomb);
    return;
  }
  Interactable_object::cant_use_item_action();
}

void Int_padlock::combine_with_items_selected() {
  // This only sets the scene up. Step 0 runs at the first continue_script call, which must find
  // movie_step at 0 and this object as director.
  root::set_Input_blocked(true);
  movie_step = 0;
  root::state().current_cutscene_director = this;
  grab_item();
  if (platform::Object* c = charge_go.get()) c->set_active(true);
  grab_sound();
}

void Int_padlock::set_timer(float t) {
  invoke("continue_script", t);
}

void Int_padlock::vigo_enters() {
  Game_Character* v = vigo.get();
  if (!v) return;
  // Vigo is moved straight to the marker, not walked there; without a marker he only turns left.
  v->look_left();
  if (platform::Object* at = step_vigo_enters.get()) v->object().set_position(at->position());
}

void Int_padlock::deton_anim_leaver() {
  if (platform::Animator* c = charge.get()) c->set_trigger("go");
}

void Int_padlock::continue_script() {
  Game_Character* player = current_user.get();
  Game_Character* v = vigo.get();
  // The counter goes up before the step's body runs, so each call plays the next step even if a
  // body returns early or schedules another call. Inserting a step means renumbering the cases
  // after it; calls beyond step 16 reach default and do nothing.
  switch (movie_step++) {
    case 0:
      body_bool(v, "cake", true);
      if (player) {
        // No timer is set here: the player becomes the director's target and step 1 waits for an
        // outside call, then copies the marker's direction.
        player->walk_to(step_cid_walks_detonator.get(), false);
        player->clean_character_actions();
        player->set_as_director_target();
      }
      deton_anim_leaver();
      break;
    case 1:
      if (player) player->copy_direction(step_cid_walks_detonator.get());
      set_timer(0.1f);
      break;
    case 2:
      create_player_monologe({"use_expl_padlock_2", "use_expl_padlock_3"});
      break;
    case 3:
      if (vigo_theme) music_manager::play_music(vigo_theme, true);
      if (platform::Animator* d = door.get()) d->set_trigger("go");
      // Vigo is placed 0.2 s after the door's trigger, and the next line of speech comes at 1.0 s,
      // when he is already standing there.
      invoke("vigo_enters", 0.2f);
      set_timer(1.0f);
      break;
    case 4:
      create_player_monologe({"use_expl_padlock_4"});
      break;
    case 5:
      // The four delays count from the same moment: the arm goes out at 0.1 s, the lever moves at
      // 0.3 s, the arm returns at 0.6 s and step 6 follows at 0.7 s. Changing one does not shift
      // the others.
      invoke("animate_use", 0.1f);
      invoke("deton_anim_leaver", 0.3f);
      invoke("animate_end_use", 0.6f);
      set_timer(0.7f);
      break;
    case 6:
      // The blast object is on for 0.2 s before step 7 swaps the door, so the swap comes about 0.9
      // s after step 5 began.
      if (platform::Object* bomb = bomb_go.get()) bomb->set_active(true);
      set_timer(0.2f);
      break;
    case 7:
      deton_anim_leaver();
      // The padlock's own sprite goes and the cell door takes its fallen picture in the same step,
      // so the two never disagree.
      if (sp_render) sp_render->set_enabled(false);
      if (platform::SpriteRenderer* cell = sp_door.get()) cell->set_sprite(spr_door_fall);
      body_bool(v, "cake", false);
      body_trigger(v, "stain");
      set_timer(1.0f);
      break;
    case 8:
      create_player_monologe({"use_expl_padlock_5", "use_expl_padlock_6", "use_expl_padlock_7"});
      break;
    case 9:
      create_player_monologe({"use_expl_padlock_8"});
      // All three head for the same marker while the line is spoken, and Vigo walks to his own.
      for (Game_Character* who : {foxy.get(), wal.get(), mang.get()})
        if (who) who->walk_to(step_romeros_escape.get(), false);
      if (v) v->walk_to(step_vigo_walks_cast.get(), false);
      break;
    case 10:
      body_trigger(v, "emote_arm");
      set_timer(1.8f);
      break;
    case 11:
      if (player) {
        player->copy_direction(step_cid_throw_obj.get());
        // The dummy stands in for the hidden player from here until step 13, which must undo both
        // changes.
        player->hide_body();
      }
      if (platform::Object* dummy = cid_throws_dummy.get()) dummy->set_active(true);
      break;
    case 12:
      body_trigger(v, "hit");
      break;
    case 13:
      if (player) player->show_body();
      if (platform::Object* dummy = cid_throws_dummy.get()) dummy->set_active(false);
      if (v) v->look_right();
      create_player_monologe({"use_expl_padlock_9", "use_expl_padlock_10", "use_expl_padlock_11",
                              "use_expl_padlock_12", "use_expl_padlock_13", "use_expl_padlock_14",
                              "use_expl_padlock_15", "use_expl_padlock_16"});
      break;
    case 14:
      if (player) {
        // The grid is changed before walk_to, so the escape walk starts on the new one. The target
        // is 30 units up from where the player stands: from y = 10 he walks to y = 40, with x and
        // z kept.
        if (NodeGrid* grid = pathfinder_cid_escapes.get()) player->PathFinder = grid;
        const platform::Vec3 here = player->object().position();
        player->walk_to(platform::Vec3{here.x, here.y + 30, here.z}, false);
      }
      // With its default name this does the same as set_timer(1.0f); the wait is fixed and does
      // not depend on the walk being finished.
      invoke(continue_invoke_name, 1.0f);
      break;
    case 15:
      create_player_monologe({"use_expl_padlock_17"});
      break;
    case 16:
      // The thrown item leaves the inventory here, before the scene changes.
      root::remove_item("vhs", 1);
      root::set_screen_fade();
      root::change_scene("part7_title", true, true);
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Int_padlock)

}  // namespace game
