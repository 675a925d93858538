/*
 * Keeps the goals and the working values of the camera together in public fields. Markers write
 * the goals directly, the instant calls jump to them, and the step methods approach them frame by
 * frame.
 */
#pragma once
// The scene's game camera: eases toward its framing marker, zooms toward a target
// size, keeps its centre inside two bound objects, and shakes.
#include "platform/camera/camera.h"
#include "platform/core/component.h"

namespace game {

class camera_position;

class camera_movement : public platform::Component {
  MURKMOOR_COMPONENT(camera_movement, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_movement>& c);

  // With soft_movement this is multiplied by the distance left; without it, it is plain units per
  // second.
  float camera_speed = 15;
  // Change of orthographic size per second: going from 5.4 to 8.4 at 15 takes 0.2 seconds.
  float camera_zoom_speed = 15;
  float target_zoom = 5.4f;
  float orig_z = 0;
  float offset_y = 0, offset_x = 0;
  float tremor_decay_speed = 1;
  float tremor_x = 0, tremor_y = 0;
  // Switches between 1 and -1 on each shaking frame.
  int tremor_dir = 1;
  float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
  float distance_to_target = 0;
  float soft_speed = 0;
  // Set again at scene start from the presence of both bounds.
  bool can_move = true;
  bool soft_movement = true;
  platform::Ref<platform::Object> camera_target;
  platform::Ref<platform::Object> bot_right_bound, top_left_bound;
  platform::Ref<platform::Camera> main;
  platform::Vec3 target_position;

  void set_target(camera_position* _new_tar, bool _instant);
  void instant();
  void instant_zoom();
  void instant_movement();
  void instant_movement(platform::Vec3 _posi);
  void freze_zoom();
  void create_tremor();

  void update_target_position();
  void movement_step();
  void zoom_step();
  void check_tremor();
  platform::Vec3 check_bounds(platform::Vec3 _position);
  // _cam_length is half the view's extent on the axis being checked.
  static float check_bounds(float _posi, float _min, float _max, float _cam_length);
  void find_bounds();
  void cache_bounds();

  void on_create() override;
  void scene_start() override;
  void frame_update() override;

 private:
  bool bounded() const { return bot_right_bound && top_left_bound; }
};

}  // namespace game
