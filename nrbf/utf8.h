#pragma once
// Strict UTF-8: the stream's strings and chars, checked on the way in and out.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nrbf::utf8 {

// Well-formed UTF-8: no overlong forms, no encoded surrogates, nothing past U+10FFFF.
bool valid(std::string_view text);

// Decodes one code point at text[pos]; gives its length in bytes, or none when malformed.
struct Decoded {
  char32_t code_point;
  std::size_t length;
};
std::optional<Decoded> decode(std::string_view text, std::size_t pos);

void append(std::string& out, char32_t code_point);

// UTF-16 code units, as .NET strings and chars hold them.
std::u16string to_utf16(std::string_view text);

}  // namespace nrbf::utf8
