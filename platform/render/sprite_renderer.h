#pragma once
// Draws a sprite (state only): colour, flips, sorting layer and order, material
// parameters, and the box it covers in the world.
#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {

class SpriteRenderer : public Component {
  MURKMOOR_COMPONENT(SpriteRenderer, Component)

 public:
  static void describe(ClassBuilder<SpriteRenderer>& c);

  const SpriteRef& sprite() const { return sprite_; }
  void set_sprite(SpriteRef sprite) { sprite_ = std::move(sprite); }
  // "" without a sprite.
  const std::string& sprite_name() const;

  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  float alpha() const { return color_.a; }
  void set_alpha(float alpha) { color_.a = alpha; }
  bool flip_x() const { return flip_x_; }
  void set_flip_x(bool flip) { flip_x_ = flip; }
  bool flip_y() const { return flip_y_; }
  void set_flip_y(bool flip) { flip_y_ = flip; }
  const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string name) { sorting_layer_ = std::move(name); }
  int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  // This renderer's own material copy; unset values read as 0 and transparent black.
  void set_float(std::string_view name, float value);
  float get_float(std::string_view name) const;
  bool has_float(std::string_view name) const;
  void set_color_param(std::string_view name, Color value);
  Color get_color_param(std::string_view name) const;

  // The world box the sprite covers: pivot, flips, scale and rotation applied.
  // An empty box at the object's position without a sprite of known size.
  Bounds bounds() const;

 private:
  SpriteRef sprite_;
  Color color_;
  bool flip_x_ = false;
  bool flip_y_ = false;
  std::string sorting_layer_ = "Default";
  int sorting_order_ = 0;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace platform
