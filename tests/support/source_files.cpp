/*
 * Reads whole files for the tests, as raw text or as parsed JSON, and reports a missing file
 * through the result instead of throwing.
 */
#include "support/source_files.h"

#include <fstream>
#include <sstream>

namespace chapter_play {

std::string read_text(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  // A file that cannot be opened yields empty text, the same as an empty file.
  s << in.rdbuf();
  return s.str();
}

nlohmann::json read_json(const std::filesystem::path& p) {
  std::ifstream in(p);
  return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

}  // namespace chapter_play
