/*
 * Lower-cases key names and decides which count as keys: one letter or digit, a function key, or
 * an entry in a fixed list.
 */
#include "platform/input/key_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace platform {

namespace {
// The size must equal the number of entries: a spare slot would be an empty view, and is_key_name
// would then accept an empty name.
constexpr std::array<std::string_view, 30> named_keys = {
    "escape",    "space",      "return",   "enter",     "tab",        "backspace",
    "delete",    "insert",     "home",     "end",       "page up",    "page down",
    "up",        "down",       "left",     "right",     "left shift", "right shift",
    "left ctrl", "right ctrl", "left alt", "right alt", "left cmd",   "right cmd",
    "menu",      "pause",      "print",    "caps lock", "numlock",    "scroll lock"};
}  // namespace

std::string lower_key_name(std::string_view name) {
  std::string out(name);
  // tolower is undefined for most negative values, hence the cast to unsigned char.
  for (char& ch : out) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return out;
}

bool is_key_name(std::string_view n) {
  if (n.size() == 1) return (n[0] >= 'a' && n[0] <= 'z') || (n[0] >= '0' && n[0] <= '9');
  // Function keys f1 to f15.
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'f' &&
      std::all_of(n.begin() + 1, n.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    // At most two digits get here, so stoi cannot overflow; "f12" passes, "f16" and "f05" do not.
    int k = std::stoi(std::string(n.substr(1)));
    return k >= 1 && k <= 15 && n[1] != '0';
  }
  return std::find(named_keys.begin(), named_keys.end(), n) != named_keys.end();
}

}  // namespace platform
