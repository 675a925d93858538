#pragma once
// Colours to and from hexadecimal text ("FF8000", "#FF8000", "0x00FF0080").
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace game {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

struct qmere_colors {
  qmere_colors() = delete;

  // Six upper-case digits, red, green, blue; alpha is not written.
  static std::string colorToHex(Color32 color);
  // Every "0x" and "#" removed; then RRGGBB, or RRGGBBAA when exactly eight digits
  // remain. Anything else (too short, not hexadecimal) gives opaque black.
  static platform::Color hexToColor(std::string_view hex);
};

}  // namespace game
