#include "engine/saves/Achievements.h"

#include <algorithm>

namespace game {

void Achievements::set_achiev(std::string_view name) {
  if (name == times_played_achiev) {
    ++times_played;
    return;
  }
  if (std::find(achievements.begin(), achievements.end(), name) == achievements.end())
    achievements.emplace_back(name);
}

}  // namespace game
