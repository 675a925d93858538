/*
 * Converts between colour bytes and hexadecimal text. Parsing strips the prefixes, reads digit
 * pairs and reports a failure through one shared check at the end.
 */
#include "engine/math/qmere_colors.h"

#include "platform/run.h"

namespace game {

namespace {

int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string remove_all(std::string text, std::string_view part) {
  // Searches from the start after each removal, so a match formed by the joined ends goes too:
  // "00xx" becomes "0x" and then nothing.
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

}  // namespace

std::string qmere_colors::colorToHex(Color32 color) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string out;
  for (std::uint8_t byte : {color.r, color.g, color.b}) {
    out += digits[byte >> 4];
    out += digits[byte & 15];
  }
  return out;
}

platform::Color qmere_colors::hexToColor(std::string_view hex) {
  std::string text = remove_all(remove_all(std::string(hex), "0x"), "#");
  auto byte_at = [&](std::size_t i) {
    int hi = hex_digit(text[i]), lo = hex_digit(text[i + 1]);
    return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
  };
  // -1 marks a channel not read, so text that is too short fails the same check as a bad digit.
  // Alpha starts opaque and is read only from exactly eight digits.
  int r = -1, g = -1, b = -1, a = 255;
  if (text.size() >= 6) {
    r = byte_at(0);
    g = byte_at(2);
    b = byte_at(4);
    if (text.size() == 8) a = byte_at(6);
  }
  if (r < 0 || g < 0 || b < 0 || a < 0) {
    if (auto* run = platform::Run::current_or_null())
      run->log().warning("hexToColor: not a colour: \"" + std::string(hex) + "\"");
    return {0, 0, 0, 1};
  }
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace game
