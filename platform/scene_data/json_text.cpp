#include "platform/scene_data/json_text.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/message_text.h"

namespace platform {

namespace {

std::string at_position(std::string_view text, std::size_t offset) {
  std::size_t end = std::min(offset, text.size());
  int line = 1, column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The offset of the first bracket that opens level max + 1, or npos. Brackets inside
// strings do not count; text that is not JSON is left to the parser.
std::size_t too_deep_at(std::string_view text, int max) {
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

}  // namespace

std::string parse_json_text(std::string_view text, Json& out) {
  if (std::size_t at = too_deep_at(text, json_max_depth); at != std::string_view::npos)
    return "bad JSON at " + at_position(text, at) + ": lists and objects nested deeper than " +
           std::to_string(json_max_depth) + " levels";
  try {
    out = Json::parse(text.begin(), text.end());
    return {};
  } catch (const Json::parse_error& e) {
    // e.byte is one past the offending character.
    std::string what = e.what();
    // Keep nlohmann's reason, drop its own id and position prefix; the reason quotes
    // what it last read, which is the file's own text.
    std::size_t colon = what.find(": ");
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    return "bad JSON at " + at_position(text, e.byte == 0 ? 0 : e.byte - 1) + ": " +
           printable(reason, 200);
  } catch (const Json::exception& e) {
    // A number too large for a double, for one; nlohmann gives no position for those.
    std::string what = e.what();
    std::size_t bracket = what.find("] ");
    return "bad JSON: " +
           printable(bracket == std::string::npos ? what : what.substr(bracket + 2), 200);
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
