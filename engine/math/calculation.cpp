/*
 * Stateless helpers, of which only `get_mouse_position` reads the running game. Rounding goes
 * through `nearbyint`, which takes halves to even in the default rounding mode, and the colour
 * helpers ignore a null sprite.
 */
#include "engine/math/calculation.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run.h"

namespace game {

float calculation::get_distance_2d(platform::Vec3 a, platform::Vec3 b) {
  float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float calculation::get_distance_2d(float a, float b) {
  return std::fabs(a - b);
}

// A lower y gives a higher order. With offset 0 and y 0.0125 the float result is -12.5, which
// rounds to -12; just past the half it would be -13.
int calculation::calculate_depth(platform::Vec3 position, int offset) {
  // In float: in double 0.0125 * 1000 lies just above 12.5 and rounds the wrong way.
  float order = static_cast<float>(offset) - static_cast<float>(sorting_multypiler) * position.y;
  return static_cast<int>(std::nearbyint(order));
}

float calculation::whole_degrees(float raw) {
  float a = std::nearbyint(raw);
  if (a < 0) a += 360.0f;
  return a;
}

// `atan2` gives -180 to 180, so the sum lies between -90 and 270, and `whole_degrees` lifts the
// negative part. For a difference of (-1, -1): -135 + 90 = -45, which becomes 315.
float calculation::calc_angle_between_2_points(platform::Vec3 first, platform::Vec3 second) {
  platform::Vec3 d = first - second;
  float a = std::atan2(d.y, d.x) * 57.29578f + 90.0f;
  return whole_degrees(std::fmod(a, 360.0f));
}

bool calculation::check_position2D_with_range(float a, float b, float range) {
  return std::fabs(a - b) < range;
}

// Tests a square and includes its edge: with range 1 an offset of (1, 1) passes, though its length
// is about 1.41. The scalar overload excludes a difference equal to the range.
bool calculation::check_position2D_with_range(platform::Vec3 a, platform::Vec3 b, float range) {
  return std::fabs(a.x - b.x) <= range && std::fabs(a.y - b.y) <= range;
}

// The row is negated, so rows grow as y falls: with 10 by 10 tiles, (37, -20) gives (4, 2). Tile
// sizes must not be zero.
std::pair<int, int> calculation::position_to_grid(float x, float y, float tile_width,
                                                  float tile_height) {
  return {static_cast<int>(std::nearbyint(x / tile_width)),
          -static_cast<int>(std::nearbyint(y / tile_height))};
}

void calculation::change_alpha(float alpha, platform::SpriteRenderer* sprite) {
  if (!sprite) return;
  sprite->set_alpha(std::clamp(alpha, 0.0f, 1.0f));
}

void calculation::change_color(float r, float g, float b, float a,
                               platform::SpriteRenderer* sprite) {
  if (sprite) sprite->set_color({r, g, b, a});
}

// `light` scales the three colour channels only; alpha goes through unchanged.
void calculation::change_shade(platform::SpriteRenderer* sprite, float light, float r, float g,
                               float b, float a) {
  if (sprite) sprite->set_color({light * r, light * g, light * b, a});
}

platform::Vec3 calculation::get_mouse_position() {
  platform::Run& run = platform::Run::current();
  platform::Camera* camera = platform::Camera::main(run);
  if (!camera) return {};
  platform::Vec2 p = run.input().pointer_position();
  return camera->screen_to_world({p.x, p.y, 0});
}

}  // namespace game
