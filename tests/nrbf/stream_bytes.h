#pragma once
// Hand-laid streams for tests that need records the reference writer never makes.

#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace nrbf_test {

class StreamBytes {
 public:
  StreamBytes& u8(std::uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  template <class T>
  StreamBytes& fixed(T v) {
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &v, sizeof(T));
    bytes.insert(bytes.end(), raw, raw + sizeof(T));
    return *this;
  }
  StreamBytes& i32(std::int32_t v) { return fixed(v); }
  StreamBytes& raw(std::string_view text) {
    bytes.insert(bytes.end(), text.begin(), text.end());
    return *this;
  }
  // A length-prefixed string (short ones only: one length byte).
  StreamBytes& str(std::string_view text) {
    return u8(static_cast<std::uint8_t>(text.size())).raw(text);
  }

  StreamBytes& header(std::int32_t root = 1, std::int32_t major = 1) {
    return u8(0).i32(root).i32(-1).i32(major).i32(0);
  }
  StreamBytes& library(std::int32_t id, std::string_view name = "Lib") {
    return u8(12).i32(id).str(name);
  }
  StreamBytes& end() { return u8(11); }

  // Remembers the current offset as the one an error should name.
  StreamBytes& mark() {
    marked = bytes.size();
    return *this;
  }

  std::vector<std::uint8_t> bytes;
  std::optional<std::size_t> marked;
};

}  // namespace nrbf_test
