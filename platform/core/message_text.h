#pragma once
// User strings inside messages (names, paths, classes, values read from files): kept
// short and with control characters escaped, so that a message stays one readable
// line whatever a file holds, and a NUL cannot cut it off.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr std::size_t message_text_max = 80;

// The text with control characters, DEL, backslashes and bytes that are not UTF-8
// escaped (\n, \t, \r, \0, \\, \xNN); when longer than `max` bytes, its start (cut on a
// character boundary) followed by "... (N bytes)".
std::string printable(std::string_view text, std::size_t max = message_text_max);
// printable(text) in single quotes: 'text', or 'start...' (N bytes).
std::string quote(std::string_view text, std::size_t max = message_text_max);

}  // namespace platform
