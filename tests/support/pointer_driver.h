#pragma once
// Pointer gestures for tests, fed through the run's input and stepped through
// whole frames. World points go through the main camera (a test fails when
// there is none). Each gesture ends with the button up unless it says otherwise.
#include "platform/core/math.h"
#include "platform/core/run.h"

namespace testkit {

// The pixel position of a world point through the main camera.
platform::Vec2 screen_of(platform::Run& run, platform::Vec2 world);

// Moves the pointer and steps one frame.
void hover_screen(platform::Run& run, platform::Vec2 pixels);
void hover_world(platform::Run& run, platform::Vec2 world);
// Moves the pointer, presses the primary button and steps one frame.
void press_screen(platform::Run& run, platform::Vec2 pixels);
void press_world(platform::Run& run, platform::Vec2 world);
// Moves the pointer, releases the primary button and steps one frame.
void release_screen(platform::Run& run, platform::Vec2 pixels);
void release_world(platform::Run& run, platform::Vec2 world);
// Move, press, step, release, step.
void tap_screen(platform::Run& run, platform::Vec2 pixels);
void tap_world(platform::Run& run, platform::Vec2 world);
// Press at `from`, `moves` frames moving in equal steps to `to`, release there.
void drag_world(platform::Run& run, platform::Vec2 from, platform::Vec2 to, int moves = 4);

}  // namespace testkit
