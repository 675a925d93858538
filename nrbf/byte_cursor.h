#pragma once
// Bounds-checked little-endian reads over the input; every read past the end is an Error that
// says what was being read and where.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/error.h"

namespace nrbf::detail {

class ByteCursor {
 public:
  explicit ByteCursor(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t pos() const { return pos_; }
  std::size_t left() const { return bytes_.size() - pos_; }
  bool at_end() const { return pos_ == bytes_.size(); }

  void need(std::size_t count, std::string_view what) const {
    if (left() < count) {
      throw Error("the stream ends inside " + std::string(what) + " (needs " +
                      std::to_string(count) + " bytes, " + std::to_string(left()) + " left)",
                  pos_);
    }
  }

  std::uint8_t u8(std::string_view what) {
    need(1, what);
    return bytes_[pos_++];
  }

  template <class T>
  T fixed(std::string_view what) {
    need(sizeof(T), what);
    T v;
    std::memcpy(&v, bytes_.data() + pos_,
                sizeof(T));  // the format and the targets are little-endian
    pos_ += sizeof(T);
    return v;
  }

  std::int32_t i32(std::string_view what) { return fixed<std::int32_t>(what); }

  std::string_view take(std::size_t count, std::string_view what) {
    need(count, what);
    std::string_view v(reinterpret_cast<const char*>(bytes_.data() + pos_), count);
    pos_ += count;
    return v;
  }

  // The 7-bit length prefix: at most five bytes, at most INT32_MAX.
  std::uint32_t length_prefix(std::string_view what) {
    std::size_t start = pos_;
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
      std::uint8_t b = u8(what);
      if (i == 4 && b > 0x07)
        throw Error("length of " + std::string(what) + " is out of range", start);
      value |= static_cast<std::uint32_t>(b & 0x7F) << (7 * i);
      if ((b & 0x80) == 0) return value;
    }
    throw Error("length of " + std::string(what) + " is out of range", start);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace nrbf::detail
