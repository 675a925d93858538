#pragma once
// Pictures: a decoded RGBA image, and a sprite (a named rectangle of pixels with a
// pivot and a scale in pixels per world unit). A sprite known only by name from a
// manifest has a size but no pixels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/fields.h"
#include "platform/core/math.h"

namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
};

struct Sprite {
  std::string name;
  float x = 0, y = 0;  // origin of the rectangle in the image, in pixels
  float width = 0;     // pixels
  float height = 0;    // pixels
  float pixels_per_unit = 100;
  Vec2 pivot{0.5f, 0.5f};              // fraction of the rectangle, from its bottom-left corner
  std::shared_ptr<const Image> image;  // the pixels, when decoded from a file

  // Size in world units at scale 1.
  Vec2 world_size() const {
    return pixels_per_unit > 0 ? Vec2{width / pixels_per_unit, height / pixels_per_unit} : Vec2{};
  }
};

using SpriteRef = std::shared_ptr<const Sprite>;

// A sprite field in scene data is a sprite's name; null is none, an unknown name an error.
std::string read_sprite_field(SpriteRef& out, const Json& v);

template <>
struct FieldCodec<SpriteRef> {
  static std::string read(SpriteRef& out, const Json& v, FieldContext&) {
    return read_sprite_field(out, v);
  }
};

}  // namespace platform
