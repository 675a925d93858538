#pragma once
// The game-services id of each registered achievement, read from the content
// folder's config/achievements.json:
//   {"google_play_games_ids": {"LoverOfSecrets": "<id>", ...}}
// A missing or bad file, a missing name or a non-text id is logged; such an
// achievement gets the empty id, so the store still registers every name.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace platform {
class Log;
}

namespace game {

struct achievements_config {
  std::map<std::string, std::string, std::less<>> ids;

  // The id of a name; "" when none is configured.
  std::string id_of(std::string_view name) const;

  // Reads the file; problems go to the log.
  static achievements_config read(const std::filesystem::path& file, platform::Log& log);
  // The configuration of the current run, read once from its content folder.
  static const achievements_config& current();
};

}  // namespace game
