#pragma once
// A picture on the user interface: a sprite (or a plain box) tinted by a colour,
// filling the element's rect.
#include "platform/render/sprite.h"
#include "platform/ui/ui_element.h"

namespace platform {

class UiImage : public UiElement {
  MURKMOOR_COMPONENT(UiImage, UiElement)

 public:
  static void describe(ClassBuilder<UiImage>& c);

  const SpriteRef& sprite() const { return sprite_; }
  void set_sprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }

 private:
  SpriteRef sprite_;
  Color color_;
};

}  // namespace platform
