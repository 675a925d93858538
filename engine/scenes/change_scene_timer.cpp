/*
 * Counts down each frame and watches for input; both paths end in change, which lets only the
 * first request through.
 */
#include "engine/scenes/change_scene_timer.h"

#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/run.h"

namespace game {

void change_scene_timer::describe(platform::ClassBuilder<change_scene_timer>& c) {
  c.field("scene_name", &change_scene_timer::scene_name)
      .field("time_to_change", &change_scene_timer::time_to_change)
      .field("changed", &change_scene_timer::changed);
}

void change_scene_timer::on_create() {
  // These scenes have no scene camera of their own to tell the overlay.
  screen_fade_bh* fader = root::state().screen_fader.get();
  platform::Camera* main = platform::Camera::main(run());
  if (fader) fader->seek_target(main ? &main->object() : nullptr);
}

// A press and the timeout can both call change in one frame. The test is strictly below zero: 3
// seconds at 0.5 per frame reach 0 on the sixth frame and fire on the seventh.
void change_scene_timer::frame_update() {
  if (run().input().any_pressed()) change();
  time_to_change -= run().delta_time();
  if (time_to_change < 0) change();
}

// The flag is also a scene data field, so an object set up with it true never changes scene.
void change_scene_timer::change() {
  if (changed) return;
  changed = true;
  root_scene_changes::change_scene(scene_name, false, true);
}

MURKMOOR_REGISTER_COMPONENT(change_scene_timer)

}  // namespace game
