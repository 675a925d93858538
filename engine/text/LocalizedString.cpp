/*
 * Turns an entry's stored views into the string to show. get_text picks a column, falls back to
 * English, and hands the view to upper_case_first, which decodes one UTF-8 code point, maps it
 * through upper_case_of and appends the untouched rest.
 */
#include "engine/text/LocalizedString.h"

#include "platform/core/utf8.h"

#include <cstdint>

namespace game {

namespace {

// Lower to upper case for the scripts the game's texts use; a code point with
// no simple upper case (ß, ĸ, ŉ, marks, digits) maps to itself.
char32_t upper_case_of(char32_t c) {
  // Capitals and small letters alternate in these blocks; with capitals on even codes, 0x101
  // becomes 0x100 and 0x100 stays.
  auto odd_pair = [](char32_t x) -> char32_t { return (x & 1u) ? x - 1 : x; };   // upper even
  auto even_pair = [](char32_t x) -> char32_t { return (x & 1u) ? x : x - 1; };  // upper odd
  if (c >= U'a' && c <= U'z') return c - 0x20;
  if (c < 0xE0) return c;
  if (c <= 0xFE) return c == 0xF7 ? c : c - 0x20;
  if (c == 0xFF) return 0x178;
  if (c <= 0x12F) return odd_pair(c);
  if (c == 0x131) return U'I';
  // 0x130, already a capital, matches no range and reaches the final return.
  if (c >= 0x132 && c <= 0x137) return odd_pair(c);
  if (c >= 0x139 && c <= 0x148) return even_pair(c);
  if (c >= 0x14A && c <= 0x177) return odd_pair(c);
  if (c >= 0x179 && c <= 0x17E) return even_pair(c);
  if (c == 0x17F) return U'S';
  // Greek.
  if (c == 0x3AC) return 0x386;
  if (c >= 0x3AD && c <= 0x3AF) return c - 0x25;
  // Final sigma must come before the next range, which would turn it into 0x3A2 instead of the
  // capital 0x3A3.
  if (c == 0x3C2) return 0x3A3;
  if (c >= 0x3B1 && c <= 0x3CB) return c - 0x20;
  if (c == 0x3CC) return 0x38C;
  if (c == 0x3CD || c == 0x3CE) return c - 0x3F;
  // Cyrillic.
  if (c >= 0x430 && c <= 0x44F) return c - 0x20;
  if (c >= 0x450 && c <= 0x45F) return c - 0x50;
  if (c >= 0x460 && c <= 0x481) return odd_pair(c);
  if (c >= 0x48A && c <= 0x4BF) return odd_pair(c);
  // Capitals sit on odd codes here: 0x4C2 becomes 0x4C1.
  if (c >= 0x4C1 && c <= 0x4CE) return even_pair(c);
  if (c == 0x4CF) return 0x4C0;
  if (c >= 0x4D0 && c <= 0x52F) return odd_pair(c);
  // Latin Extended Additional (Vietnamese and others).
  if (c >= 0x1E00 && c <= 0x1E95) return odd_pair(c);
  if (c >= 0x1EA0 && c <= 0x1EFF) return odd_pair(c);
  return c;
}

}  // namespace

std::string upper_case_first(std::string_view text) {
  const auto first = platform::utf8::decode(text, 0);
  if (!first) return std::string(text);
  std::string out;
  out.reserve(text.size() + 1);
  // The string is rebuilt because the byte length can change: two-byte ı becomes one-byte I.
  platform::utf8::append(out, upper_case_of(first->code_point));
  out.append(text.substr(first->length));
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
