/*
 * Gathers the keys of the text table and the texts that content and code contain, then decides
 * whether a key is covered by such texts. quoted_texts cuts raw file text at its quotes, while
 * written_out parses the JSON and accepts only key-like literals from code. Either set can be
 * handed to used, which reads no files itself. The collecting functions read the files anew on
 * each call, so a caller testing many keys should keep the set.
 */
#include "support/text_key_usage.h"

#include <cctype>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "support/source_files.h"

namespace text_key_usage {

namespace fs = std::filesystem;
using chapter_play::read_text;

namespace {
const fs::path kSource = MURKMOOR_SOURCE_DIR;
constexpr const char* kCode[] = {"engine", "scene_objects", "conversations", "story_cutscenes",
                                 "frontend"};
}  // namespace

// Without its header the table's second line becomes keys[0]. A blank line still yields an entry,
// an empty one, so later keys keep their positions.
std::vector<std::string> table_keys() {
  std::istringstream in(read_text(kSource / "localization/text_table.tsv"));
  std::vector<std::string> keys;
  std::string line;
  std::getline(in, line);  // the header
  while (std::getline(in, line)) keys.push_back(line.substr(0, line.find('\t')));
  return keys;
}

std::set<std::string> quoted_texts() {
  std::set<std::string> quoted;
  auto scan = [&](const fs::path& dir, std::set<std::string> extensions) {
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      if (!extensions.count(e.path().extension().string())) continue;
      const std::string text = read_text(e.path());
      for (std::size_t at = text.find('"'); at != std::string::npos;) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos) break;
        quoted.insert(text.substr(at + 1, end - at - 1));
        // The search resumes after the closing quote, so "a": "b" yields a and b but not the colon
        // between them.
        at = text.find('"', end + 1);
      }
    }
  };
  scan(kSource / "content/scenes", {".json"});
  scan(kSource / "content/resources", {".json"});
  for (const char* code : kCode) scan(kSource / code, {".h", ".cpp"});
  return quoted;
}

std::set<std::string> written_out() {
  std::set<std::string> used;
  // Iterating a JSON object visits its values, so member names are not collected. The lambda is a
  // std::function because it calls itself.
  std::function<void(const nlohmann::json&)> strings = [&](const nlohmann::json& v) {
    if (v.is_string()) used.insert(v.get<std::string>());
    if (v.is_structured())
      for (const auto& e : v) strings(e);
  };
  // With exceptions off, a malformed file parses to a discarded value, which is neither string nor
  // structured and so adds nothing.
  for (const char* folder : {"content/scenes", "content/resources"})
    for (const auto& f : fs::recursive_directory_iterator(kSource / folder))
      if (f.path().extension() == ".json")
        strings(nlohmann::json::parse(read_text(f.path()), nullptr, false));
  const std::regex literal("\"([A-Za-z0-9_]+)\"");
  for (const char* folder : kCode)
    for (const auto& f : fs::recursive_directory_iterator(kSource / folder)) {
      if (f.path().extension() != ".cpp" && f.path().extension() != ".h") continue;
      // The regex iterator points into this string, so it must be a named variable that outlives
      // the loop.
      const std::string code = read_text(f.path());
      for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
        used.insert((*m)[1]);
    }
  return used;
}

bool used(const std::string& key, const std::set<std::string>& texts,
          const std::vector<std::string>& suffixes) {
  if (texts.contains(key)) return true;
  // A numbered series whose stem is written out ("stem_" + n).
  std::size_t digits = key.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(key[digits - 1]))) --digits;
  // For tip_12 the scan stops after the underscore and looks up tip_. A key without a trailing
  // number skips this rule.
  if (digits < key.size() && texts.contains(key.substr(0, digits))) return true;
  for (const std::string& suffix : suffixes) {
    const std::size_t at = key.rfind(suffix);
    // With the suffix _desc, coin_desc is cut to coin. A key that begins with the suffix leaves no
    // stem and does not count here.
    if (at != std::string::npos && at > 0 && texts.contains(key.substr(0, at))) return true;
  }
  return false;
}

}  // namespace text_key_usage
