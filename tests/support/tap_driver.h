#pragma once
// Taps an object the way a player does: at the screen point of its centre (its
// collider's, or its interface element's rectangle; platform::tap_point), through
// the pointer router, after checking that a press there reaches that object. When
// it does not (inactive, no tap area, off the screen, covered by something else,
// reaching nothing), the test fails with what was looked for and what was found,
// and nothing is tapped.
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/run.h"

namespace testkit {

// An object by its path from a root ("game_ui/inventory_anchor/inventory"),
// active or not; null when there is none.
platform::Object* find_any(platform::Run& run, std::string_view path);

// Why a tap at the object's centre would not reach it; empty when it would.
// `at` receives the screen point when there is one.
std::string tap_fault(platform::Run& run, const platform::Object& object,
                      platform::Vec2* at = nullptr);

// Press, a frame, release, a frame, at the object's centre. False (and a test
// failure) when the point does not reach it.
bool tap_object(platform::Run& run, std::string_view path);
bool tap_object(platform::Run& run, const platform::Object& object);

}  // namespace testkit
