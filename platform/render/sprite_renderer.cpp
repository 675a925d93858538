/*
 * Holds the drawable state of one sprite component and works out the world box it covers. The
 * describe method ties data field names to the private members, and named material values live in
 * two maps owned by the renderer. The box is computed afresh on each call from the sprite's size
 * and pivot, the flips and the object's transform, so no setter has anything to refresh.
 */
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <utility>

#include "platform/core/object.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(SpriteRenderer)

void SpriteRenderer::describe(ClassBuilder<SpriteRenderer>& c) {
  c.field("sprite", &SpriteRenderer::sprite_)
      .field("color", &SpriteRenderer::color_)
      .field("flip_x", &SpriteRenderer::flip_x_)
      .field("flip_y", &SpriteRenderer::flip_y_)
      .field("sorting_layer", &SpriteRenderer::sorting_layer_)
      .field("sorting_order", &SpriteRenderer::sorting_order_);
}

const std::string& SpriteRenderer::sprite_name() const {
  static const std::string none;
  return sprite_ ? sprite_->name : none;
}

void SpriteRenderer::set_float(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}

// The map's std::less<> lets a string_view be looked up without building a std::string.
float SpriteRenderer::get_float(std::string_view name) const {
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

bool SpriteRenderer::has_float(std::string_view name) const {
  return floats_.find(name) != floats_.end();
}

void SpriteRenderer::set_color_param(std::string_view name, Color value) {
  colors_.insert_or_assign(std::string(name), value);
}

Color SpriteRenderer::get_color_param(std::string_view name) const {
  auto it = colors_.find(name);
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

Bounds SpriteRenderer::bounds() const {
  Vec3 origin = object().position();
  if (!sprite_) return {origin.xy(), origin.xy()};
  Vec2 size = sprite_->world_size();
  // Local box around the pivot; a flip mirrors it about the pivot.
  float x0 = -sprite_->pivot.x * size.x, x1 = x0 + size.x;
  float y0 = -sprite_->pivot.y * size.y, y1 = y0 + size.y;
  // The old x0 is read before x1 changes, so the ends stay in order: size 2 with pivot 0.25 spans
  // -0.5 to 1.5, and flipped -1.5 to 0.5.
  if (flip_x_) x0 = -std::exchange(x1, -x0);
  if (flip_y_) y0 = -std::exchange(y1, -y0);
  const Vec3 corners[] = {{x0, y0, 0}, {x1, y0, 0}, {x0, y1, 0}, {x1, y1, 0}};
  // Starts inside out, so that the first corner sets both ends.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  // Under rotation any corner may be the outermost, so all four are transformed.
  for (const Vec3& c : corners) {
    Vec3 w = object().transform_point(c);
    b.min = {std::min(b.min.x, w.x), std::min(b.min.y, w.y)};
    b.max = {std::max(b.max.x, w.x), std::max(b.max.y, w.y)};
  }
  return b;
}

}  // namespace platform
