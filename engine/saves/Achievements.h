#pragma once
// The achievements recorded during one run. Kept in memory only; the slots'
// holder owns one.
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
  std::vector<std::string> get_all_achievements() const { return achievements; }
};

}  // namespace game
