/*
 * Keeps the size from going negative, and reads and writes the anchored position straight through
 * the object's transform, so there is no second copy to synchronise.
 */
#include "platform/ui/ui_element.h"

#include <algorithm>

#include "platform/core/object.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(UiElement)

void UiElement::describe(ClassBuilder<UiElement>& c) {
  c.field("width", &UiElement::width_)
      .field("height", &UiElement::height_)
      .field("pivot", &UiElement::pivot_);
}

void UiElement::set_size(float width, float height) {
  // With 0.0f as the first argument, a NaN also becomes 0.
  width_ = std::max(0.0f, width);
  height_ = std::max(0.0f, height);
}

Vec2 UiElement::anchored_position() const {
  return object().local_position().xy();
}

void UiElement::set_anchored_position(Vec2 position) {
  Vec3 p = object().local_position();
  // The old z is passed back so that moving the element keeps its depth.
  object().set_local_position({position.x, position.y, p.z});
}

}  // namespace platform
