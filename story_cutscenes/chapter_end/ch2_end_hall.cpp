/*
 * Runs a seven-step farewell in the hall, from the player's walk in to the change to the bedroom
 * scene. continue_script runs the table one step at a time, with script_ holding the position,
 * while some actions inside a step are spread out by named timers of their own. Those timers don't
 * advance the script, so the wait of their step has to be long enough to cover them.
 */
#include "story_cutscenes/chapter_end/ch2_end_hall.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "scene_objects/kit/step_table.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

void ch2_end_hall::describe(platform::ClassBuilder<ch2_end_hall>& c) {
  using H = ch2_end_hall;
  c.order(20)
      .field("step_exit", &H::step_exit)
      .field("step1", &H::step1)
      .field("step_midwalk", &H::step_midwalk)
      .field("f", &H::f)
      .field("m", &H::m)
      .field("w", &H::w)
      .field("cam_prop", &H::cam_prop)
      .field("pathfinder", &H::pathfinder)
      .field("sfx_trap", &H::sfx_trap)
      .op("continue_script", &H::continue_script)
      .op("set_timer", &H::set_timer)
      .op("delay_setcam", &H::delay_setcam)
      .op("fexit", &H::fexit)
      .op("mexit", &H::mexit)
      .op("wexit", &H::wexit);
}

void ch2_end_hall::scene_start() {
  script_.start(0);
  // All four characters get the hall's grid before step 0 sends the player walking; a missing one
  // is skipped.
  for (Game_Character* who : {root::state().player_script.get(), f.get(), w.get(), m.get()})
    if (who) who->PathFinder = pathfinder;
  if (Game_Character* foxy = f.get()) foxy->look_left();
  continue_script();
}

void ch2_end_hall::set_timer(float t) {
  invoke("continue_script", t);
}

void ch2_end_hall::delay_setcam() {
  if (camera_movement* cam = root::state().main_camera_script.get())
    cam->set_target(cam_prop.get(), false);
}

void ch2_end_hall::romeros_exit() {
  invoke("fexit", 0.5f);
  invoke("mexit", 1.0f);
  invoke("wexit", 2.2f);
}

void ch2_end_hall::fexit() {
  if (Game_Character* who = f.get()) who->walk_to(step_exit.get(), false);
}
void ch2_end_hall::mexit() {
  if (Game_Character* who = m.get()) who->walk_to(step_exit.get(), false);
}
void ch2_end_hall::wexit() {
  if (Game_Character* who = w.get()) who->walk_to(step_exit.get(), false);
}

void ch2_end_hall::continue_script() {
  Game_Character* cid = root::state().player_script.get();
  const step_table steps({
      {0,
       [&] {
         if (cid) {
           // This step waits for an arrival, so the player becomes the director's target before
           // walking; the later walks wait on timers and leave this out.
           cid->set_as_director_target();
           cid->walk_to(step1.get(), false);
         }
         // The camera gets its new target a tenth of a second after the walk begins, not in the
         // same call.
         invoke("delay_setcam", 0.1f);
       },
       step_wait::arrival},
      {1,
       [&] {
         if (cid) cid->copy_direction(step1.get());
         chapter_end::say({"rom_front_castle_1", "rom_front_castle_2", "rom_front_castle_3",
                           "rom_front_castle_6"});
       },
       step_wait::lines},
      {2, [&] { romeros_exit(); }, step_wait::timer, 6},
      {3,
       [&] {
         // The wait is one second, not an arrival, so the tremor comes wherever he has got to by
         // then.
         if (cid) cid->walk_to(step_midwalk.get(), false);
       },
       step_wait::timer, 1},
      {4,
       [&] {
         chapter_end::tremor();
         music_manager::play_sound(sfx_trap);
       },
       step_wait::timer, 1},
      {5,
       [&] {
         if (cid) cid->walk_to(step_exit.get(), false);
       },
       step_wait::timer, 1},
      {6,
       [] {
         // The flag is cleared before the change, so the next scene already finds it off.
         root::state().prevent_music_change = false;
         chapter_end::next_scene("cid_bedroom_vigo");
       },
       step_wait::external},
  });
  // Step 6 is the last. A further call takes a step but runs nothing, so the scene change isn't
  // asked for twice.
  if (script_.next_step() > 6) {
    script_.take_step();
    return;
  }
  steps.run_plain(script_, *this);
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_hall)

}  // namespace game
