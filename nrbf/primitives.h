#pragma once
// Primitive values whose wire form is not a plain C++ number.

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace nrbf {

enum class DateTimeKind : std::uint8_t {
  Unspecified = 0,
  Utc = 1,
  Local = 2,
  // Local time inside the hour that a daylight-saving change repeats.
  LocalAmbiguous = 3,
};

// 100-nanosecond ticks since 0001-01-01 in the low 62 bits and the kind in the top two, kept
// raw so that a value read and written again keeps every bit.
struct DateTime {
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  std::uint64_t raw = 0;

  static DateTime from(std::int64_t ticks, DateTimeKind kind);
  std::int64_t ticks() const {
    return static_cast<std::int64_t>(raw & ((std::uint64_t{1} << 62) - 1));
  }
  DateTimeKind kind() const { return static_cast<DateTimeKind>(raw >> 62); }
  bool valid() const { return ticks() <= kMaxTicks; }

  auto operator<=>(const DateTime&) const = default;
};

struct TimeSpan {
  std::int64_t ticks = 0;
  auto operator<=>(const TimeSpan&) const = default;
};

// Decimals travel as invariant-culture text ("-12.50"); kept as that text so no digit is lost.
struct Decimal {
  std::string text;

  // An optional minus, digits, and an optional point followed by digits; at most 29 digits and
  // a scale of at most 28, which is what a 96-bit decimal can hold.
  static bool valid(std::string_view text);

  auto operator<=>(const Decimal&) const = default;
};

}  // namespace nrbf
