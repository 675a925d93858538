#pragma once
// Little-endian output of the format's fields.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "nrbf/error.h"

namespace nrbf::detail {

class ByteSink {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  template <class T>
  void fixed(T v) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));  // the format and the targets are little-endian
    bytes_.insert(bytes_.end(), raw, raw + sizeof(T));
  }
  void i32(std::int32_t v) { fixed(v); }
  void raw(std::string_view text) { bytes_.insert(bytes_.end(), text.begin(), text.end()); }

  // A length-prefixed string: its byte count in 7-bit groups, then its UTF-8.
  void string(std::string_view text) {
    if (text.size() > 0x7FFFFFFF) throw Error("a string of more than 2 GiB cannot be written");
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
      u8(static_cast<std::uint8_t>(length | 0x80));
      length >>= 7;
    }
    u8(static_cast<std::uint8_t>(length));
    raw(text);
  }

  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace nrbf::detail
