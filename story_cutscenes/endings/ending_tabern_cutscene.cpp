/*
 * Plays a four-step scene from a table built in the constructor: camera, lines, camera, scene
 * change. scene_start poses the two characters and calls play_cutscene; check_script hands each
 * step number to the table, whose timers and line wait bring on the next one.
 */
#include "story_cutscenes/endings/ending_tabern_cutscene.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

namespace {

void frame(camera_position* where) {
  if (camera_movement* cam = root::state().main_camera_script.get()) cam->set_target(where, false);
}

}  // namespace

void ending_tabern_cutscene::describe(platform::ClassBuilder<ending_tabern_cutscene>& c) {
  using E = ending_tabern_cutscene;
  c.field("mang", &E::mang)
      .field("foxy", &E::foxy)
      .field("cam_pan", &E::cam_pan)
      .field("cam_out", &E::cam_out)
      .field("lines", &E::lines);
}

ending_tabern_cutscene::ending_tabern_cutscene() {
  EVENT_NAME = "none";
  // The whole of `lines` goes out in one call, so step 2 is a single wait however many keys the
  // list holds.
  steps_ = step_table({
      {1, [this] { frame(cam_pan.get()); }, step_wait::timer, 2},
      {2, [this] { root::create_player_monologe(lines); }, step_wait::lines},
      {3, [this] { frame(cam_out.get()); }, step_wait::timer, 1},
      {4,
       [] {
         root::set_screen_fade();
         root::change_scene("basement_ending", true, true);
       },
       step_wait::external},  // the scene change ends it
  });
}

void ending_tabern_cutscene::scene_start() {
  // A missing character or body only loses its pose; play_cutscene is called all the same.
  if (Game_Character* m = mang.get()) m->look_left();
  if (Game_Character* f = foxy.get())
    if (platform::Animator* body = f->body.get()) body->set_bool("gun", false);
  play_cutscene();
}

void ending_tabern_cutscene::check_script(int step) {
  steps_.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(ending_tabern_cutscene)

}  // namespace game
