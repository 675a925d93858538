/*
 * Four step scripts that take the player through doors and spawn points, driven by the step
 * counter and timer of cutscene_director. Step 1 makes the director current, which blocks input,
 * and sets up a wait: a timer, a walk whose arrival continues the script, or an outside
 * continuation. The two exits override end_cutscene to leave for another scene with input still
 * blocked, while the two arrivals call the base version, which gives input back.
 */
#include "engine/cutscenes/generic_directors.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/root/root.h"
#include "platform/render/sprite_renderer.h"

namespace game {

namespace {

Game_Character* player() {
  return root::state().player_script.get();
}

void set_player_layer(Game_Character& p, const char* layer) {
  if (platform::SpriteRenderer* sprite = p.sp_render.get()) sprite->set_sorting_layer(layer);
}

// The current director is cleared and the player leaves for the door's
// destination with input still blocked.
void leave_through_door() {
  root::state().current_cutscene_director = nullptr;
  if (Game_Character* p = player()) p->change_scene();
}

}  // namespace

void Director_door_grab::check_script(int step) {
  // Moved on before the switch, so even an early return from step 1 leaves step 2 as the next one.
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1:
      become_current();
      if (!p) return;
      p->cancel_walk();
      if (step1) p->object().set_position(step1->position());
      if (step2) p->look_at(step2.get());
      p->animate("grab");
      // The grab gets half a second before step 2 changes the scene.
      set_timer(0.5f);
      break;
    case 2:
      end_cutscene();
      break;
    default:
      break;
  }
}

void Director_door_grab::end_cutscene() {
  leave_through_door();
}

void Director_door_start::describe(platform::ClassBuilder<Director_door_start>& c) {
  c.field("path_level", &Director_door_start::path_level)
      .field("path_movie", &Director_door_start::path_movie)
      .field("obj_step", &Director_door_start::obj_step);
}

void Director_door_start::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1:
      become_current();
      if (!p) return;
      // The movie grid and the director target mark are both set before walk_to, so the walk uses
      // that grid and its arrival leads to step 2, where the level grid returns.
      p->PathFinder = path_movie;
      p->set_as_director_target();
      if (obj_step) p->walk_to(obj_step.get(), false);
      break;
    case 2:
      if (p) p->PathFinder = path_level;
      cutscene_director::end_cutscene();
      break;
    default:
      break;
  }
}

void Director_generic_exit::describe(platform::ClassBuilder<Director_generic_exit>& c) {
  c.field("obj_anim", &Director_generic_exit::obj_anim);
}

void Director_generic_exit::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1: {
      become_current();
      if (obj_anim) obj_anim->set_active(true);
      if (!p) return;
      set_player_layer(*p, "BACKGROUND");
      // Aiming one unit above his own position, say from (3, 2) to (3, 3), turns him upward
      // without a mark in the scene.
      platform::Vec3 up = p->object().position();
      up.y += 1;
      p->look_at(up);
      if (obj_anim) p->object().set_parent(obj_anim.get());
      // No timer is set, so step 2 waits until something calls continue_script.
      p->force_walking();
      break;
    }
    case 2:
      end_cutscene();
      break;
    default:
      break;
  }
}

void Director_generic_exit::end_cutscene() {
  leave_through_door();
}

void Director_uphill_graveyard::describe(platform::ClassBuilder<Director_uphill_graveyard>& c) {
  c.field("path_level", &Director_uphill_graveyard::path_level)
      .field("path_movie", &Director_uphill_graveyard::path_movie)
      .field("obj_step", &Director_uphill_graveyard::obj_step)
      .field("obj_anim", &Director_uphill_graveyard::obj_anim);
}

void Director_uphill_graveyard::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1: {
      become_current();
      if (obj_anim) obj_anim->set_active(true);
      // The player rides obj_anim for two seconds before step 2 sets him down.
      set_timer(2.0f);
      if (!p) return;
      p->PathFinder = path_movie;
      set_player_layer(*p, "BACKGROUND");
      platform::Vec3 down = p->object().position();
      down.y -= 1;
      p->look_at(down);
      if (obj_anim) {
        p->object().set_parent(obj_anim.get());
        // A local position counts from the parent, so it is zeroed after parenting; this puts him
        // exactly at the origin of obj_anim.
        p->object().set_local_position({0, 0, 0});
      }
      p->force_walking();
      break;
    }
    case 2:
      if (!p) return;
      // He is detached before the walk starts, or the motion of obj_anim would keep carrying him
      // along.
      p->object().set_parent(nullptr);
      set_player_layer(*p, "GAME");
      p->set_as_director_target();
      if (obj_step) p->walk_to(obj_step.get(), false);
      break;
    case 3:
      // The level grid comes back only now, because the walk of step 2 still needed the movie
      // grid.
      if (p) p->PathFinder = path_level;
      cutscene_director::end_cutscene();
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Director_door_grab)
MURKMOOR_REGISTER_COMPONENT(Director_door_start)
MURKMOOR_REGISTER_COMPONENT(Director_generic_exit)
MURKMOOR_REGISTER_COMPONENT(Director_uphill_graveyard)

}  // namespace game
