#include "engine/text/LocalizedString.h"

#include <cstdint>

namespace game {

namespace {

// Lower to upper case for the scripts the game's texts use; a code point with
// no simple upper case (ß, ĸ, ŉ, marks, digits) maps to itself.
char32_t upper_case_of(char32_t c) {
  auto odd_pair = [](char32_t x) -> char32_t { return (x & 1u) ? x - 1 : x; };   // upper even
  auto even_pair = [](char32_t x) -> char32_t { return (x & 1u) ? x : x - 1; };  // upper odd
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c <= 0x12F) return odd_pair(c);
  if (c == 0x131) return U'I';
  if (c >= 0x132 && c <= 0x137) return odd_pair(c);
  if (c >= 0x139 && c <= 0x148) return even_pair(c);
  if (c >= 0x14A && c <= 0x177) return odd_pair(c);
  if (c >= 0x179 && c <= 0x17E) return even_pair(c);
  if (c == 0x17F) return U'S';
  // Greek.
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0x460 && c <= 0x481) return odd_pair(c);
  if (c >= 0x48A && c <= 0x4BF) return odd_pair(c);
  if (c >= 0x4C1 && c <= 0x4CE) return even_pair(c);
  if (c == 0x4CF) return 0x4C0;
  if (c >= 0x4D0 && c <= 0x52F) return odd_pair(c);
  // Latin Extended Additional (Vietnamese and others).
  if (c >= 0x1E00 && c <= 0x1E95) return odd_pair(c);
  if (c >= 0x1EA0 && c <= 0x1EFF) return odd_pair(c);
  return c;
}

// Decodes the code point at the start of `s`; 0 bytes when it is not well-formed.
std::size_t decode_first(std::string_view s, char32_t& out) {
  const auto b = [&](std::size_t i) { return static_cast<std::uint8_t>(s[i]); };
  if (s.empty()) return 0;
  const std::uint8_t lead = b(0);
  std::size_t len = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    out = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    len = 2;
    cp = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    len = 3;
    cp = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    len = 4;
    cp = lead & 0x07;
  } else {
    return 0;
  }
  if (s.size() < len) return 0;
  for (std::size_t i = 1; i < len; ++i) {
    if ((b(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i) & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  out = cp;
  return len;
}

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string upper_case_first(std::string_view text) {
  char32_t first = 0;
  const std::size_t len = decode_first(text, first);
  if (len == 0) return std::string(text);
  std::string out;
  out.reserve(text.size() + 1);
  append_utf8(out, upper_case_of(first));
  out.append(text.substr(len));
  return out;
}

LocalizedString::LocalizedString(const Texts& texts) : text(texts) {}

LocalizedString::LocalizedString(std::string_view actor, const Texts& texts)
    : actor(actor), text(texts) {}

std::string LocalizedString::get_text(int language) const {
  if (language < 0 || language >= kLanguageCount) language = kEnglish;
  std::string_view t = text[static_cast<std::size_t>(language)];
  if (t.empty()) t = text[kEnglish];
  return upper_case_first(t);
}

}  // namespace game
