#pragma once
// PNG out, any common image format in. Bad bytes give none and a log line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/render/sprite.h"

namespace platform {

class Log;

std::vector<std::uint8_t> encode_png(const Image& image);
std::optional<Image> decode_image(std::span<const std::uint8_t> bytes, Log& log);

// A sprite over a rectangle of the image (the whole image when width or height is 0),
// clamped to the image.
Sprite sprite_from_image(std::shared_ptr<const Image> image, std::string name, float x = 0,
                         float y = 0, float width = 0, float height = 0, Vec2 pivot = {0.5f, 0.5f},
                         float pixels_per_unit = 100);

}  // namespace platform
