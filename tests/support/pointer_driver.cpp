/*
 * Turns pointer gestures into input calls followed by frame steps. The world versions convert
 * their point through the main camera and hand over to the screen versions, which move the pointer
 * before changing the button and then step one frame. A tap is a press and a release, and a drag
 * puts hover frames between the two.
 */
#include "support/pointer_driver.h"

#include <gtest/gtest.h>

#include "platform/camera/camera.h"
#include "platform/input/input.h"

namespace testkit {

using platform::PointerButton;
using platform::Vec2;

Vec2 screen_of(platform::Run& run, Vec2 world) {
  platform::Camera* cam = platform::Camera::main(run);
  if (!cam) {
    ADD_FAILURE() << "pointer driver: no main camera to convert a world point";
    // The failure does not stop the caller: its gesture goes on at this default point.
    return {};
  }
  return cam->world_to_screen({world.x, world.y, 0}).xy();
}

void hover_screen(platform::Run& run, Vec2 pixels) {
  run.input().move_pointer(pixels);
  run.step();
}

void hover_world(platform::Run& run, Vec2 world) {
  hover_screen(run, screen_of(run, world));
}

void press_screen(platform::Run& run, Vec2 pixels) {
  run.input().move_pointer(pixels);
  run.input().press(PointerButton::primary);
  run.step();
}

void press_world(platform::Run& run, Vec2 world) {
  press_screen(run, screen_of(run, world));
}

void release_screen(platform::Run& run, Vec2 pixels) {
  run.input().move_pointer(pixels);
  run.input().release(PointerButton::primary);
  run.step();
}

void release_world(platform::Run& run, Vec2 world) {
  release_screen(run, screen_of(run, world));
}

void tap_screen(platform::Run& run, Vec2 pixels) {
  press_screen(run, pixels);
  // The release has a frame of its own, so the game sees the button down for one frame before it
  // comes up.
  release_screen(run, pixels);
}

void tap_world(platform::Run& run, Vec2 world) {
  tap_screen(run, screen_of(run, world));
}

void drag_world(platform::Run& run, Vec2 from, Vec2 to, int moves) {
  press_world(run, from);
  for (int i = 1; i <= moves; ++i) {
    // With 4 moves t is 0.25, 0.5, 0.75 and 1, so the last move already lies on `to`. With 0 moves
    // the loop is skipped and the release alone carries the pointer there.
    float t = static_cast<float>(i) / static_cast<float>(moves);
    // Converted anew on each move, so the drag follows world points even when the camera moves
    // meanwhile.
    hover_world(run, from + (to - from) * t);
  }
  release_world(run, to);
}

}  // namespace testkit
