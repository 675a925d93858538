#pragma once
// A numbered series of line keys: stem + first .. stem + last, the way the text
// table names the lines of one speech ("hunters_cript_" 1 to 30).
#include <string>
#include <vector>

namespace game {

inline std::vector<std::string> line_series(const std::string& stem, int first, int last) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n) keys.push_back(stem + std::to_string(n));
  return keys;
}

}  // namespace game
