#pragma once
// Small arithmetic shared by the whole game: distances, depth order, facing
// angles, range checks, grid cells, sprite colours and the pointer's world point.
// Everything is computed in float, as the game's numbers are specified in float.
#include <utility>

#include "platform/core/math.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

struct calculation {
  calculation() = delete;

  static constexpr int sorting_multypiler = 1000;

  // Length of the difference, z included.
  static float get_distance_2d(platform::Vec3 a, platform::Vec3 b);
  static float get_distance_2d(float a, float b);
  // Sorting order: offset - 1000 * y, to the nearest integer, halves to even.
  static int calculate_depth(platform::Vec3 position, int offset);
  // Facing angle from `second` to `first` in whole degrees 0..359 (0 up, 90 left,
  // 180 down, 270 right as seen from `second`).
  static float calc_angle_between_2_points(platform::Vec3 first, platform::Vec3 second);
  // The last two steps of the angle: the raw angle (already reduced modulo 360,
  // sign kept) rounded halves to even and moved into 0..359.
  static float whole_degrees(float raw);
  // |a - b| < range.
  static bool check_position2D_with_range(float a, float b, float range);
  // |dx| <= range and |dy| <= range; z is ignored.
  static bool check_position2D_with_range(platform::Vec3 a, platform::Vec3 b, float range);
  // (round(x / w), -round(y / h)), halves to even.
  static std::pair<int, int> position_to_grid(float x, float y, float tile_width,
                                              float tile_height);

  static void change_alpha(float alpha, platform::SpriteRenderer* sprite);
  static void change_color(float r, float g, float b, float a, platform::SpriteRenderer* sprite);
  static void change_shade(platform::SpriteRenderer* sprite, float light, float r, float g, float b,
                           float a);

  static bool int_to_bool(int value) { return value != 0; }
  static int bool_to_int(bool value) { return value ? 1 : 0; }

  // The pointer's screen position through the main camera; the origin without one.
  static platform::Vec3 get_mouse_position();
};

}  // namespace game
