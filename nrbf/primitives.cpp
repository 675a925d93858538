/*
 * Packs ticks and kind into the raw form of DateTime, and checks decimal text against the 96-bit
 * range.
 */
#include "nrbf/primitives.h"

namespace nrbf {

DateTime DateTime::from(std::int64_t ticks, DateTimeKind kind) {
  // The mask keeps the sign bits of negative ticks out of the two kind bits.
  return DateTime{(static_cast<std::uint64_t>(ticks) & ((std::uint64_t{1} << 62) - 1)) |
                  (static_cast<std::uint64_t>(kind) << 62)};
}

bool Decimal::valid(std::string_view text) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  std::string mantissa;
  auto digits = [&] {
    std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') mantissa += text[i++];
    return i - start;
  };
  if (digits() == 0) return false;
  std::size_t scale = 0;
  if (i < text.size() && text[i] == '.') {
    ++i;
    scale = digits();
    if (scale == 0) return false;
  }
  if (i != text.size() || scale > 28) return false;
  // The digits without the point form the 96-bit mantissa.
  std::size_t zeros = mantissa.find_first_not_of('0');
  std::string_view significant =
      zeros == std::string::npos ? std::string_view{} : std::string_view(mantissa).substr(zeros);
  constexpr std::string_view kMax = "79228162514264337593543950335";
  // For equal lengths, text order is number order: 29 digits beginning with 8 are refused, while
  // any 28 digits fit.
  return significant.size() < kMax.size() ||
         (significant.size() == kMax.size() && significant <= kMax);
}

}  // namespace nrbf
