/*
 * Records each achievement name once by linear search, while the reserved name only raises a
 * counter and is not listed.
 */
#include "engine/saves/Achievements.h"

#include <algorithm>

namespace game {

void Achievements::set_achiev(std::string_view name) {
  if (name == times_played_achiev) {
    ++times_played;
    return;
  }
  if (!get_achiev(name)) achievements.emplace_back(name);
}

bool Achievements::get_achiev(std::string_view name) const {
  return std::find(achievements.begin(), achievements.end(), name) != achievements.end();
}

}  // namespace game
