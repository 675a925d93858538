/*
 * Thin calls into root and the camera, with no state of their own; tremor does nothing without a
 * main camera, and next_scene sets fade and spawn point before asking for the change.
 */
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

#include "engine/camera/camera_movement.h"
#include "engine/root/root.h"

namespace game::chapter_end {

void say(const std::vector<std::string>& keys) {
  root::create_player_monologe(keys, "none");
}

void tremor() {
  if (camera_movement* cam = root::state().main_camera_script.get()) cam->create_tremor();
}

void next_scene(const std::string& scene) {
  root::set_screen_fade();
  root::state().player_spawn = "step_position_romeros";
  root::change_scene(scene, true, true);
}

}  // namespace game::chapter_end
