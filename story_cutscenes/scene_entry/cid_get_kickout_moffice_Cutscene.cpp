/*
 * Takes control at scene start until "act2" is recorded, then runs a table of two steps: the
 * lines, and the player's walk to the door. on_create builds the table, the timer set in
 * scene_start leads to its first step, and check_script runs each step by number.
 */
#include "story_cutscenes/scene_entry/cid_get_kickout_moffice_Cutscene.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void cid_get_kickout_moffice_Cutscene::describe(
    platform::ClassBuilder<cid_get_kickout_moffice_Cutscene>& c) {
  c.field("exit_door", &cid_get_kickout_moffice_Cutscene::exit_door);
}

void cid_get_kickout_moffice_Cutscene::on_create() {
  table_ = step_table({
      {1, [this] { speak(*this, series("mayor_kick_out_cid_movie_", 1, 4)); }, step_wait::lines},
      {2,
       [this] {
         // The door's scene change ends the scene.
         if (Game_Character* p = root::state().player_script.get()) p->ai_door(exit_door.get());
       },
       step_wait::external},
  });
}

void cid_get_kickout_moffice_Cutscene::scene_start() {
  // The scene is set up here without the base class's scene_start, and no event is recorded, so
  // "act2" is the only thing that stops it from playing again.
  if (root::get_event("act2")) return;
  if (camera_movement* camera = root::state().main_camera_script.get())
    camera->set_target(cam_closeup.get(), false);
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  set_timer(TIMER_DEFAULT);
}

void cid_get_kickout_moffice_Cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

void cid_get_kickout_moffice_Cutscene::end_cutscene() {
  cutscene_director::end_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(cid_get_kickout_moffice_Cutscene)

}  // namespace game
