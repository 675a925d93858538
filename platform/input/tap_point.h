#pragma once
// Where a player touches an object on the screen: the centre of its collider's
// bounds (its first enabled collider, else its first), else the centre of its
// interface element's rect; on a screen canvas through that canvas (see
// pointer_router.h), elsewhere through the main camera. Plays and tests tap there
// and then ask the router whether that point reaches the object, so a hidden or
// covered target is caught.
#include <optional>

#include "platform/core/math.h"

namespace platform {

class Run;
class Object;

// Pixels from the screen's bottom-left corner (possibly off the screen); none
// when the object has neither a collider nor an interface element, or when it is
// in the world and there is no main camera.
std::optional<Vec2> tap_point(Run& run, const Object& object);

}  // namespace platform
