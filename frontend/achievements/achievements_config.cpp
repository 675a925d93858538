/*
 * Reads the achievement ids from a JSON file in the content folder and keeps them for the run.
 * current() reads on first use, and id_of answers from the stored map. Trouble with the file is
 * logged and leaves ids out, so callers see an empty id instead of an error.
 */
#include "frontend/achievements/achievements_config.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "frontend/achievements/registered_achievements.h"
#include "platform/run.h"

namespace game {

namespace {

constexpr const char* kSection = "google_play_games_ids";

struct config_state {
  std::optional<achievements_config> config;
};

std::optional<nlohmann::json> parse(const std::filesystem::path& file, platform::Log& log) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    log.error("achievements config " + file.string() + " cannot be read: every id is empty");
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The false turns exceptions off, so bad text comes back as a discarded value to test.
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) {
    log.error("achievements config " + file.string() + " is not valid JSON: every id is empty");
    return std::nullopt;
  }
  return doc;
}

}  // namespace

std::string achievements_config::id_of(std::string_view name) const {
  auto it = ids.find(name);
  return it == ids.end() ? std::string() : it->second;
}

achievements_config achievements_config::read(const std::filesystem::path& file,
                                              platform::Log& log) {
  achievements_config out;
  std::optional<nlohmann::json> doc = parse(file, log);
  if (!doc) return out;
  const std::string where = "achievements config " + file.string();
  // find on a value that is not an object gives end(), so the lookup may come before the type
  // test.
  auto section = doc->find(kSection);
  if (!doc->is_object() || section == doc->end() || !section->is_object()) {
    log.error(where + " has no object \"" + kSection + "\": every id is empty");
    return out;
  }
  for (auto it = section->begin(); it != section->end(); ++it) {
    if (!it->is_string()) {
      log.error(where + ": the id of \"" + it.key() + "\" is not a text");
      // Only this entry is skipped; if its name is registered, it also shows up in the missing
      // list below.
      continue;
    }
    out.ids[it.key()] = it->get<std::string>();
  }
  std::string missing;
  for (std::string_view name : kRegisteredAchievements)
    if (!out.ids.contains(name)) missing += (missing.empty() ? "" : ", ") + std::string(name);
  if (!missing.empty()) log.warning(where + " has no id for " + missing);
  for (const auto& [name, id] : out.ids) {
    bool known = false;
    for (std::string_view registered : kRegisteredAchievements) known = known || registered == name;
    // Only a warning: the id stays in the map and id_of still returns it.
    if (!known) log.warning(where + " names an achievement that is not registered: " + name);
  }
  return out;
}

const achievements_config& achievements_config::current() {
  platform::Run& run = platform::Run::current();
  auto& s = run.state<config_state>();
  // An empty result after a failed read is kept too, so the file is not tried again and its errors
  // are logged once per run.
  if (!s.config) {
    const std::filesystem::path& dir = run.config().content_dir;
    if (dir.empty()) {
      run.log().warning("no content folder: every achievement id is empty");
      s.config.emplace();
    } else {
      s.config = read(dir / "config" / "achievements.json", run.log());
    }
  }
  return *s.config;
}

}  // namespace game
