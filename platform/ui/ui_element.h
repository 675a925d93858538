#pragma once
// A user-interface element: a rectangle of width × height around a pivot at the
// object's position. The anchored position is the object's local x and y, so the
// transform stays the one place a position lives.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: bottom-left corner
  friend bool operator==(const Rect&, const Rect&) = default;
};

class UiElement : public Component {
  MURKMOOR_COMPONENT(UiElement, Component)

 public:
  static void describe(ClassBuilder<UiElement>& c);

  float width() const { return width_; }
  float height() const { return height_; }
  void set_size(float width, float height);
  void set_width(float width) { set_size(width, height_); }
  void set_height(float height) { set_size(width_, height); }
  Vec2 pivot() const { return pivot_; }
  void set_pivot(Vec2 pivot) { pivot_ = pivot; }
  Vec2 anchored_position() const;
  void set_anchored_position(Vec2 position);
  // In the element's own units, relative to its pivot.
  Rect rect() const { return {-pivot_.x * width_, -pivot_.y * height_, width_, height_}; }

 protected:
  float width_ = 100;
  float height_ = 100;
  Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace platform
