/*
 * Decides which camera, if any, draws the canvas, and converts between screen pixels and world
 * points. depth() relies on drawing_camera(), so both give nothing for an overlay or a world-space
 * canvas.
 */
#include "platform/ui/canvas.h"

#include "platform/core/object.h"
#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(Canvas)

void Canvas::describe(ClassBuilder<Canvas>& c) {
  c.field("mode", &Canvas::mode_)
      .field("render_camera", &Canvas::render_camera_)
      .field("plane_distance", &Canvas::plane_distance_)
      .field("sorting_order", &Canvas::sorting_order_);
}

Canvas* Canvas::of(const Object& object) {
  return object.get_component_in_parent<Canvas>();
}

Camera* Canvas::drawing_camera() const {
  if (!screen_space()) return nullptr;
  Camera* cam = render_camera_.get();
  // Tested on every call, so disabling the camera turns the canvas into an overlay without any
  // notification.
  if (!cam || cam->destroying() || !cam->is_active_and_enabled()) return nullptr;
  return cam;
}

std::optional<float> Canvas::depth() const {
  Camera* cam = drawing_camera();
  if (!cam) return std::nullopt;
  // Only world z counts, not the camera's rotation: a camera at z -10 with distance 100 gives 90.
  return cam->object().position().z + plane_distance_;
}

namespace {
Vec2 screen_centre(const Run& run) {
  return {static_cast<float>(run.config().screen_width) * 0.5f,
          static_cast<float>(run.config().screen_height) * 0.5f};
}
}  // namespace

Vec3 Canvas::screen_to_world(Vec2 pixels) const {
  // On a 1920 × 1080 screen, pixel (0, 0) becomes local (-960, -540).
  Vec2 local = pixels - screen_centre(run());
  return object().transform_point({local.x, local.y, 0});
}

Vec2 Canvas::world_to_screen(Vec3 world) const {
  // The local z is dropped, so points off the plane project along the canvas's own z axis.
  Vec3 local = object().inverse_transform_point(world);
  return screen_centre(run()) + Vec2{local.x, local.y};
}

}  // namespace platform
