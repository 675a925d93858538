/*
 * Runs a nine-step scene of talk, three tremors and a walk out, ending in a change of scene.
 * scene_start begins at step 0, and continue_script runs the step that script_ points to each time
 * it is called, with set_timer calling it again after a delay.
 */
#include "story_cutscenes/chapter_end/ch2_end_square.h"

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/kit/step_table.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

void ch2_end_square::describe(platform::ClassBuilder<ch2_end_square>& c) {
  c.order(20)
      .field("step_exit", &ch2_end_square::step_exit)
      .op("continue_script", &ch2_end_square::continue_script)
      .op("set_timer", &ch2_end_square::set_timer);
}

void ch2_end_square::scene_start() {
  script_.start(0);
  continue_script();
}

void ch2_end_square::set_timer(float t) {
  invoke("continue_script", t);
}

void ch2_end_square::continue_script() {
  // The waits set the rhythm of the tremors: the second follows the first by 1 second, the third
  // follows by 0.6, and the talk resumes 1.3 seconds later, after 0.8 and the empty step's 0.5.
  const step_table steps({
      {0,
       [] {
         chapter_end::say(
             {"rom_square_1", "rom_square_2", "rom_square_3", "rom_square_4", "rom_square_5"});
       },
       step_wait::lines},
      {1, {}, step_wait::timer, 0.5f},
      {2, [] { chapter_end::tremor(); }, step_wait::timer, 1},
      {3, [] { chapter_end::tremor(); }, step_wait::timer, 0.6f},
      {4, [] { chapter_end::tremor(); }, step_wait::timer, 0.8f},
      {5, {}, step_wait::timer, 0.5f},
      {6,
       [] {
         chapter_end::say({"rom_square_6", "rom_square_7"});
       },
       step_wait::lines},
      {7,
       [this] {
         // The camera is stopped before the walk starts, so it doesn't set off with the player.
         if (camera_movement* cam = root::state().main_camera_script.get()) cam->can_move = false;
         if (Game_Character* cid = root::state().player_script.get())
           cid->walk_to(step_exit.get(), false);
       },
       step_wait::timer, 1.5f},
      {8, [] { chapter_end::next_scene("cid_castle_front"); }, step_wait::external},
  });
  // Calls after step 8 are counted but run no action.
  if (script_.next_step() > 8) {
    script_.take_step();
    return;
  }
  steps.run_plain(script_, *this);
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_square)

}  // namespace game
