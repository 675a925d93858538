/*
 * Converts between RGBA pixels in memory and image file bytes through the stb libraries, and cuts
 * sprites out of images. Encoding signals failure with an empty vector, decoding with nullopt plus
 * a logged reason. Decoded pixels come out as four bytes each whatever the source's channels, the
 * layout encode_png expects.
 */
#include "platform/render/image_codec.h"

#include <algorithm>
#include <climits>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_WRITE_NO_STDIO
#define STBI_MAX_DIMENSIONS 16384
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/core/log.h"

namespace platform {

namespace {
// A damaged or hostile header must not make us allocate without bound.
constexpr long long kMaxPixels = 32LL * 1024 * 1024;

// stb's write callback; `context` is the vector given to stbi_write_png_to_func.
void append(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(context);
  auto* bytes = static_cast<const std::uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::vector<std::uint8_t> encode_png(const Image& image) {
  std::vector<std::uint8_t> out;
  // stb gets a bare pointer without a length, so a buffer shorter than the dimensions say would be
  // read past its end.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<std::size_t>(image.width) * image.height * 4)
    return out;
  stbi_write_png_to_func(append, &out, image.width, image.height, 4, image.rgba.data(),
                         image.width * 4);
  return out;
}

std::optional<Image> decode_image(std::span<const std::uint8_t> bytes, Log& log) {
  // stb takes the length as an int.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    log.error("image decode failed: " + std::string(bytes.empty() ? "no bytes" : "too large"));
    return std::nullopt;
  }
  int w = 0, h = 0, channels = 0;
  // Reads just the header, before pixels are allocated: 16384x2048 is exactly the limit and
  // passes. An unreadable header falls through to the load, which supplies the reason.
  if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels) &&
      static_cast<long long>(w) * h > kMaxPixels) {
    log.error("image decode failed: " + std::to_string(w) + "x" + std::to_string(h) +
              " is too large");
    return std::nullopt;
  }
  stbi_uc* pixels =
      stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
  if (!pixels) {
    log.error(std::string("image decode failed: ") + stbi_failure_reason());
    return std::nullopt;
  }
  Image image;
  image.width = w;
  image.height = h;
  image.rgba.assign(pixels, pixels + static_cast<std::size_t>(w) * h * 4);
  stbi_image_free(pixels);
  return image;
}

Sprite sprite_from_image(std::shared_ptr<const Image> image, std::string name, float x, float y,
                         float width, float height, Vec2 pivot, float pixels_per_unit) {
  Sprite s;
  s.name = std::move(name);
  float iw = image ? static_cast<float>(image->width) : 0.0f;
  float ih = image ? static_cast<float>(image->height) : 0.0f;
  s.x = std::clamp(x, 0.0f, iw);
  s.y = std::clamp(y, 0.0f, ih);
  // x is clamped first, so the upper bound here is not negative. For a 100-wide image, x 30 and
  // width 0 give min(100, 70) = 70.
  s.width = std::clamp(width > 0 ? width : iw, 0.0f, iw - s.x);
  s.height = std::clamp(height > 0 ? height : ih, 0.0f, ih - s.y);
  s.pivot = pivot;
  s.pixels_per_unit = pixels_per_unit > 0 ? pixels_per_unit : 100.0f;
  s.image = std::move(image);
  return s;
}

}  // namespace platform
