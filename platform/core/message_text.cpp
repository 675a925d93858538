/*
 * Turns arbitrary bytes into short one-line text for messages. Both public functions share
 * escape(), which reports how much input it consumed; a shortfall tells them to add the dots and
 * the full size.
 */
#include "platform/core/message_text.h"

#include "platform/core/utf8.h"

namespace platform {

namespace {

// The escaped start of `text`, at most `max` input bytes; `used` gets how many.
std::string escape(std::string_view text, std::size_t max, std::size_t& used) {
  static const char hex[] = "0123456789abcdef";
  std::string out;
  std::size_t pos = 0;
  while (pos < text.size()) {
    auto c = static_cast<unsigned char>(text[pos]);
    std::size_t len = 1;
    if (c >= 0x80) {
      auto d = utf8::decode(text, pos);
      if (d) len = d->length;
    }
    // Stops before a character that would not fit whole: with max 80 and 79 bytes used, a two-byte
    // character is left out. The limit counts input, so escapes can make the output longer.
    if (pos + len > max) break;
    if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == 0) {
      out += "\\0";
    } else if (c == '\\') {
      // Doubled so that a literal backslash followed by n differs from an escaped newline.
      out += "\\\\";
    } else if (c < 0x20 || c == 0x7f || (c >= 0x80 && len == 1)) {
      // A high byte with len 1 failed to decode and is escaped alone. Byte 0x1b gives \x1b, high
      // digit first.
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 0xf];
    } else {
      out.append(text.substr(pos, len));
    }
    pos += len;
  }
  used = pos;
  return out;
}

std::string length_note(std::size_t size) {
  return " (" + std::to_string(size) + " bytes)";
}

}  // namespace

std::string printable(std::string_view text, std::size_t max) {
  std::size_t used = 0;
  std::string out = escape(text, max, used);
  if (used < text.size()) out += "..." + length_note(text.size());
  return out;
}

std::string quote(std::string_view text, std::size_t max) {
  std::size_t used = 0;
  std::string out = "'" + escape(text, max, used);
  // The quote closes before the size note, keeping the note outside the quoted text.
  if (used < text.size()) return out + "...'" + length_note(text.size());
  return out + "'";
}

}  // namespace platform
