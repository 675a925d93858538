/*
 * Runs a table of four steps once "act2" is recorded, from the player's entrance to the change of
 * scene. The actors, lines, destination and spawn name come from fields, so the same steps can
 * serve different scenes. on_create builds the table, the base class's scene_start begins the
 * sequence, and check_script runs each step.
 */
#include "story_cutscenes/scene_entry/cutscene_domingo_tabern_front.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

namespace {
Game_Character* player() {
  return root::state().player_script.get();
}
}  // namespace

void cutscene_domingo_tabern_front::describe(
    platform::ClassBuilder<cutscene_domingo_tabern_front>& c) {
  using D = cutscene_domingo_tabern_front;
  c.field("step_domingo", &D::step_domingo)
      .field("movie_actors_enabler", &D::movie_actors_enabler)
      .field("movie_actors_disabler", &D::movie_actors_disabler)
      .field("domingo_char", &D::domingo_char)
      .field("lines", &D::lines)
      .field("new_destination", &D::new_destination)
      .field("spawn_name", &D::spawn_name);
}

void cutscene_domingo_tabern_front::on_create() {
  table_ = step_table({
      {1,
       [this] {
         for (auto& o : movie_actors_enabler)
           if (o) o->set_active(true);
         for (auto& o : movie_actors_disabler)
           if (o) o->set_active(false);
         if (camera_movement* camera = root::state().main_camera_script.get()) {
           // The target is set first, so that the two instant calls take the camera straight to
           // the close-up.
           camera->set_target(cam_closeup.get(), false);
           camera->instant_zoom();
           camera->instant_movement();
         }
         if (Game_Character* p = player()) {
           p->copy_direction(step1.get());
           p->walk_to(step2.get(), false);
           // The player is the director's target, so his arrival at step2 ends this step.
           p->set_as_director_target();
         }
       },
       step_wait::arrival},
      {2,
       [this] {
         // Domingo walks while the lines are spoken. The step ends with the last line, not with
         // his arrival.
         if (Game_Character* d = domingo_char.get()) d->walk_to(step_domingo.get(), false);
         if (Game_Character* p = player()) p->copy_direction(step2.get());
         speak(*this, lines);
       },
       step_wait::lines},
      {3,
       [this] {
         if (Game_Character* p = player()) p->walk_to(step3.get(), false);
         // Both head for the same point, and the scene changes after 2 seconds even if they are
         // still walking.
         if (Game_Character* d = domingo_char.get()) d->walk_to(step3.get(), false);
       },
       step_wait::timer, 2},
      {4,
       [this] {
         // The spawn name is stored before the scene change, so it is in place when the new scene
         // starts.
         root::state().player_spawn = spawn_name;
         root::change_scene(new_destination, true, true);
       },
       step_wait::external},
  });
}

void cutscene_domingo_tabern_front::scene_start() {
  if (!root::get_event("act2")) return;
  cutscene_director::scene_start();
}

void cutscene_domingo_tabern_front::check_script(int step) {
  table_.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_domingo_tabern_front)

}  // namespace game
