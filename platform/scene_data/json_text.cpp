#include "platform/scene_data/json_text.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace platform {

std::string parse_json_text(std::string_view text, Json& out) {
  try {
    out = Json::parse(text.begin(), text.end());
    return {};
  } catch (const Json::parse_error& e) {
    // e.byte is one past the offending character; count lines up to it.
    std::size_t end = std::min<std::size_t>(e.byte == 0 ? 0 : e.byte - 1, text.size());
    int line = 1, column = 1;
    for (std::size_t i = 0; i < end; ++i) {
      if (text[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string what = e.what();
    // Keep nlohmann's reason, drop its own id and position prefix.
    std::size_t colon = what.find(": ");
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return "bad JSON at line " + std::to_string(line) + ", column " + std::to_string(column) +
           ": " + reason;
  } catch (const Json::exception& e) {
    // A number too large for a double, for one; nlohmann gives no position for those.
    std::string what = e.what();
    std::size_t bracket = what.find("] ");
    return "bad JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2));
  }
}

std::string read_text_file(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open the file";
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) return "cannot read the file";
  out = buffer.str();
  return {};
}

}  // namespace platform
