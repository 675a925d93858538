/*
 * Converts between screen pixels and world units for an unrotated orthographic camera, and finds
 * the main camera of a run. Both conversions share the viewport's pixel size and aspect, computed
 * from the run's configuration on each call, so a changed screen or viewport takes effect at once.
 */
#include "platform/camera/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(Camera)

void ViewportRect::describe(RecordBuilder<ViewportRect>& b) {
  b.field("x", &ViewportRect::x)
      .field("y", &ViewportRect::y)
      .field("width", &ViewportRect::width)
      .field("height", &ViewportRect::height);
}

void Camera::describe(ClassBuilder<Camera>& c) {
  c.field("orthographic_size", &Camera::size_)
      .field("viewport", &Camera::viewport_)
      .field("near_clip", &Camera::near_clip_)
      .field("background", &Camera::background_);
}

Camera* Camera::main(Run& run) {
  for (Object* o : run.find_all_with_tag("MainCamera"))
    for (Camera* cam : o->get_components<Camera>())
      if (cam->enabled() && !cam->destroying()) return cam;
  return nullptr;
}

namespace {
// At least one pixel, so that conversions never divide by zero.
int pixels(float fraction, int screen) {
  // Rounds to the nearest pixel: half of a 1919 pixel screen gives 960.
  return std::max(1, static_cast<int>(std::lround(fraction * static_cast<float>(screen))));
}
}  // namespace

int Camera::pixel_width() const {
  return pixels(viewport_.width, run().config().screen_width);
}

int Camera::pixel_height() const {
  return pixels(viewport_.height, run().config().screen_height);
}

float Camera::aspect() const {
  return static_cast<float>(pixel_width()) / static_cast<float>(pixel_height());
}

// Makes the pixel relative to the viewport, then to its centre, then scales by the visible size.
// With an 800 by 600 screen, a full viewport, size 5 and the camera at the origin, pixel (600,
// 450) gives x = 0.25 * 10 * 4/3 = 3.33 and y = 0.25 * 10 = 2.5. Pixels outside the viewport are
// extrapolated, not clamped.
Vec3 Camera::screen_to_world(Vec3 screen) const {
  const RunConfig& cfg = run().config();
  float pw = static_cast<float>(pixel_width()), ph = static_cast<float>(pixel_height());
  float px = screen.x - viewport_.x * static_cast<float>(cfg.screen_width);
  float py = screen.y - viewport_.y * static_cast<float>(cfg.screen_height);
  Vec3 cam = object().position();
  return {cam.x + (px / pw - 0.5f) * 2.0f * size_ * aspect(),
          cam.y + (py / ph - 0.5f) * 2.0f * size_, cam.z + screen.z};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
  const RunConfig& cfg = run().config();
  float pw = static_cast<float>(pixel_width()), ph = static_cast<float>(pixel_height());
  Vec3 cam = object().position();
  float half_w = size_ * aspect(), half_h = size_;
  // A size of zero would divide by zero, so every point then maps to the viewport's centre.
  float px = half_w == 0.0f ? 0.5f * pw : ((world.x - cam.x) / (2.0f * half_w) + 0.5f) * pw;
  float py = half_h == 0.0f ? 0.5f * ph : ((world.y - cam.y) / (2.0f * half_h) + 0.5f) * ph;
  return {px + viewport_.x * static_cast<float>(cfg.screen_width),
          py + viewport_.y * static_cast<float>(cfg.screen_height), world.z - cam.z};
}

}  // namespace platform
