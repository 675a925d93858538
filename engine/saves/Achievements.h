#pragma once
// The achievements recorded during one run, for the desktop edition's store, and
// how many games were won. Kept in memory only (the slots' holder owns one), so
// every start of the application begins with no names and a count of 0.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Achievements {
  static constexpr const char* times_played_achiev = "times_played_achiev";

  std::vector<std::string> achievements;  // each once, in order of recording
  std::int32_t times_played = 0;

  // "times_played_achiev" counts a completed play; any other name is kept once.
  void set_achiev(std::string_view name);
  bool get_achiev(std::string_view name) const;
  std::vector<std::string> get_all_achievements() const { return achievements; }
  // The check for a record read from storage: a missing name list becomes an
  // empty one. A list held here always exists, so nothing changes.
  void check_saveFile() {}
};

}  // namespace game
