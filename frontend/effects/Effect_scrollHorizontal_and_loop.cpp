/*
 * Moves the object along the direction of its rotation and puts it back at orig_position once it
 * passes max_x. scene_start saves orig_position before adding the start offset, so the offset
 * shapes only the first pass.
 */
#include "frontend/effects/Effect_scrollHorizontal_and_loop.h"

#include <cmath>
#include <numbers>

#include "platform/core/run.h"
#include "platform/services/random.h"

namespace game {

void Effect_scrollHorizontal_and_loop::describe(
    platform::ClassBuilder<Effect_scrollHorizontal_and_loop>& c) {
  c.field("speed", &Effect_scrollHorizontal_and_loop::speed)
      .field("max_x", &Effect_scrollHorizontal_and_loop::max_x)
      .field("starting_pos_x", &Effect_scrollHorizontal_and_loop::starting_pos_x)
      .field("random_pos", &Effect_scrollHorizontal_and_loop::random_pos);
}

void Effect_scrollHorizontal_and_loop::scene_start() {
  if (random_pos) starting_pos_x = run().random().range(0.0f, max_x);
  orig_position = object().position();
  object().set_position(orig_position + platform::Vec3{starting_pos_x, 0, 0});
}

void Effect_scrollHorizontal_and_loop::frame_update() {
  float step = speed * run().delta_time();
  // rotation() is in degrees while the trigonometric functions take radians.
  float radians = object().rotation() * std::numbers::pi_v<float> / 180.0f;
  platform::Vec3 axis{std::cos(radians), std::sin(radians), 0};
  if (object().rotation() == 0) axis = {1, 0, 0};  // exact when unrotated
  object().set_position(object().position() + axis * step);
  // The limit is a world coordinate, not a distance: from an origin at x = 4 with max_x 10, a full
  // pass covers 6 units of x.
  if (object().position().x > max_x) object().set_position(orig_position);
}

MURKMOOR_REGISTER_COMPONENT(Effect_scrollHorizontal_and_loop)

}  // namespace game
