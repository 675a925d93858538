/*
 * Moves the game camera in a fixed order each frame: zoom, then the step toward the target, then
 * the tremor on top of that result. A camera_position marker steers it by writing the target, zoom
 * and speeds straight into its fields. on_create publishes the camera in the root state for other
 * components; scene_start then finds the bounds and jumps to the first framing. Each position
 * written to the object goes through check_bounds first.
 */
#include "engine/camera/camera_movement.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/display/resolution_manager.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"
#include "engine/scenes/screen_fade_bh.h"
#include "platform/core/run.h"

namespace game {

using motion::move_towards;

// Starts after the scene's other components (the verb menu hides itself first),
// and moves after the characters have walked, so it frames this frame's positions.
void camera_movement::describe(platform::ClassBuilder<camera_movement>& c) {
  c.order(50)
      .field("camera_speed", &camera_movement::camera_speed)
      .field("camera_zoom_speed", &camera_movement::camera_zoom_speed)
      .field("target_zoom", &camera_movement::target_zoom)
      .field("tremor_decay_speed", &camera_movement::tremor_decay_speed)
      .field("tremor_x", &camera_movement::tremor_x)
      .field("tremor_y", &camera_movement::tremor_y)
      .field("can_move", &camera_movement::can_move)
      .field("soft_movement", &camera_movement::soft_movement)
      .field("camera_target", &camera_movement::camera_target)
      .field("bot_right_bound", &camera_movement::bot_right_bound)
      .field("top_left_bound", &camera_movement::top_left_bound)
      .op("instant", &camera_movement::instant)
      .op("instant_zoom", &camera_movement::instant_zoom)
      .op("freze_zoom", &camera_movement::freze_zoom)
      .op("create_tremor", &camera_movement::create_tremor);
}

void camera_movement::on_create() {
  root::state().main_camera_script = this;
  if (screen_fade_bh* fader = root::state().screen_fader.get()) fader->seek_target(&object());
}

void camera_movement::scene_start() {
  // Read before the first jump, because this depth replaces the target's z in later positions.
  orig_z = object().position().z;
  main = get_component<platform::Camera>();
  find_bounds();
  platform::Object* target = camera_target.get();
  if (!target) return;
  Game_Character* player = root::state().player_script.get();
  // A target that is the player's own object is swapped for the player's marker, since set_camera
  // points camera_target at the marker's object.
  if (player && target == &player->object())
    if (camera_position* marker = player->camera_properties.get()) {
      // Both speeds must be set before set_camera copies them. They stay on the marker, so later
      // returns to the player use them too.
      marker->aproach_speed = 2;
      marker->zoom_speed = 10;
      marker->set_camera(this);
    }
  // set_camera only stores goals; these calls reach them at once, so the scene does not open with
  // a glide.
  instant_zoom();
  instant_movement();
}

void camera_movement::frame_update() {
  zoom_step();
  movement_step();
  check_tremor();
}

void camera_movement::set_target(camera_position* _new_tar, bool _instant) {
  // A null marker changes nothing, and the jump is skipped as well.
  if (!_new_tar) return;
  _new_tar->set_camera(this);
  if (_instant) {
    instant_zoom();
    instant_movement();
  }
}

void camera_movement::instant() {
  instant_zoom();
  instant_movement();
}

void camera_movement::instant_zoom() {
  if (platform::Camera* cam = main.get()) cam->set_orthographic_size(target_zoom);
}

void camera_movement::instant_movement() {
  if (!camera_target || !can_move) return;
  update_target_position();
  object().set_local_position(check_bounds(target_position));
}

void camera_movement::instant_movement(platform::Vec3 _posi) {
  // Unlike the overload without arguments, this one ignores can_move and the target, and it
  // discards the given z in favour of orig_z. check_tremor relies on that when it passes 0.
  target_position = check_bounds({_posi.x, _posi.y, orig_z});
  object().set_local_position(target_position);
}

void camera_movement::freze_zoom() {
  // Makes the present size the goal, so zoom_step has no distance left until another zoom is set.
  if (platform::Camera* cam = main.get()) target_zoom = cam->orthographic_size();
}

void camera_movement::create_tremor() {
  // A strength of 0.2 falling by 0.2 per second shakes for about one second, sideways only unless
  // tremor_y is already set.
  tremor_decay_speed = 0.2f;
  tremor_x = 0.2f;
}

void camera_movement::update_target_position() {
  platform::Vec3 p = camera_target->position();
  target_position = {p.x, p.y, orig_z};
}

void camera_movement::zoom_step() {
  platform::Camera* cam = main.get();
  if (!cam) return;
  cam->set_orthographic_size(
      move_towards(cam->orthographic_size(), target_zoom, run().delta_time() * camera_zoom_speed));
}

void camera_movement::movement_step() {
  if (!camera_target || !can_move) return;
  update_target_position();
  platform::Vec3 here = object().local_position();
  float speed = camera_speed;
  if (soft_movement) {
    platform::Vec3 d = here - target_position;
    distance_to_target = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    // Speed grows with distance, so the camera slows as it arrives: with camera_speed 2 it moves
    // at 8 units per second from 4 units away and at 2 from 1 unit away.
    soft_speed = distance_to_target * camera_speed;
    speed = soft_speed;
  }
  platform::Vec3 next = move_towards(here, target_position, speed * run().delta_time());
  object().set_local_position(check_bounds(next));
}

void camera_movement::check_tremor() {
  if (!(tremor_x > 0) && !(tremor_y > 0)) return;
  float dt = run().delta_time();
  // The floor of 0 keeps a long frame from turning the strength negative, and it lets the test
  // above end the shake.
  tremor_x = std::clamp(tremor_x - dt * tremor_decay_speed, 0.0f, 10.0f);
  tremor_y = std::clamp(tremor_y - dt * tremor_decay_speed, 0.0f, 10.0f);
  platform::Vec3 p = object().local_position();
  float dir = static_cast<float>(tremor_dir);
  // The offset is added to the current position and its sign flips each frame, so successive
  // shifts largely cancel.
  instant_movement({p.x + tremor_x * dir, p.y + tremor_y * dir, 0});
  tremor_dir = -tremor_dir;
}

// A camera without both bound objects is not bounded.
platform::Vec3 camera_movement::check_bounds(platform::Vec3 _position) {
  if (!bounded()) return _position;
  // Read again on each call, so bound objects may move during the scene.
  cache_bounds();
  return {check_bounds(_position.x, min_x, max_x, resolution_manager::camera_width()),
          check_bounds(_position.y, min_y, max_y, resolution_manager::camera_height()),
          _position.z};
}

float camera_movement::check_bounds(float _posi, float _min, float _max, float _cam_length) {
  // With bounds -20 and 20 and a half extent of 9.6, the centre is held between -10.4 and 10.4.
  if (_min + _cam_length < _max - _cam_length)
    return std::clamp(_posi, _min + _cam_length, _max - _cam_length);
  // The view is at least as large as the bounds, so it is centred: 0 and 10 give 5. Bounds that
  // are equal or reversed leave the position as it was.
  if (_min < _max) return (_max - _min) * 0.5f + _min;
  return _posi;
}

void camera_movement::find_bounds() {
  if (!bot_right_bound) bot_right_bound = run().find_with_tag("camera_bot_right_bound");
  if (!top_left_bound) top_left_bound = run().find_with_tag("camera_top_left_bound");
  // Replaces any earlier value of can_move: without both bounds the camera does not follow its
  // target.
  can_move = bounded();
}

void camera_movement::cache_bounds() {
  platform::Vec3 tl = top_left_bound->position();
  platform::Vec3 br = bot_right_bound->position();
  min_x = tl.x;
  max_x = br.x;
  min_y = br.y;
  max_y = tl.y;
}

MURKMOOR_REGISTER_COMPONENT(camera_movement)

}  // namespace game
