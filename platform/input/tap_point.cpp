/*
 * Works out the screen point to tap for an object: it takes a world-space centre from a collider
 * or, failing that, an interface element, then projects it through the object's screen canvas or
 * the main camera.
 */
#include "platform/input/tap_point.h"

#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/physics/collider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_element.h"

namespace platform {

namespace {

const Collider* tapped_collider(const Object& object) {
  const Collider* first = nullptr;
  for (const Collider* c : object.get_components<Collider>()) {
    if (c->enabled()) return c;
    // Kept as a fallback, so an object whose colliders are all disabled still yields a point.
    if (!first) first = c;
  }
  return first;
}

}  // namespace

std::optional<Vec2> tap_point(Run& run, const Object& object) {
  Vec3 centre;
  if (const Collider* collider = tapped_collider(object)) {
    Vec2 c = collider->bounds().center();
    centre = {c.x, c.y, object.position().z};
  } else if (const UiElement* element = object.get_component<UiElement>()) {
    Rect r = element->rect();
    // The rect is in the object's local space: x -50 and width 100 give 0 before the transform to
    // the world.
    centre = object.transform_point({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
  } else {
    return std::nullopt;
  }
  if (const Canvas* canvas = Canvas::of(object); canvas && canvas->screen_space())
    return canvas->world_to_screen(centre);
  Camera* cam = Camera::main(run);
  if (!cam) return std::nullopt;
  return cam->world_to_screen(centre).xy();
}

}  // namespace platform
