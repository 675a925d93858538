/*
 * Turns a recorded animator call into one line of text, leaving out the parts that are empty or
 * unset.
 */
#include "platform/animation/animator_call.h"

#include <charconv>

namespace platform {

std::string format_float(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminator, so the end pointer gives the length.
  return std::string(buffer, result.ptr);
}

std::string AnimatorCall::text() const {
  std::string out = call;
  if (!name.empty()) out += " " + name;
  if (layer >= 0) out += " layer " + std::to_string(layer);
  if (!value.empty()) out += (call == "play" ? " at " : " ") + value;
  return out;
}

}  // namespace platform
