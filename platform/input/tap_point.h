#pragma once
// Where a player touches an object on the screen: the centre of its collider's
// bounds (through the canvas it sits on, if any), else the centre of its
// interface element's rect. Plays and tests tap there and then ask the router
// whether that point reaches the object, so a hidden or covered target is caught.
#include <optional>

#include "platform/core/math.h"

namespace platform {

class Run;
class Object;

// Pixels from the screen's bottom-left corner; none when the object has neither
// a collider nor an interface element, or no camera shows it.
std::optional<Vec2> tap_point(Run& run, const Object& object);

}  // namespace platform
