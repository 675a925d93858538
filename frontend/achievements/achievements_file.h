#pragma once
// The achievements file's stream: the generic list of `AchievementGame` in
// MS-NRBF as the format's reference runtime writes it, each record's five values
// under the member names its auto-properties give them ("<name>k__BackingField",
// ...), the class in the game's code library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frontend/achievements/AchievementGame.h"

namespace game {

std::vector<std::uint8_t> encode_achievements(const std::vector<AchievementGame>& achievements);

struct DecodedAchievements {
  std::optional<std::vector<AchievementGame>> achievements;  // none when the stream is refused
  std::string error;                                         // why, with the byte offset when known
};
// Anything but a list of such records (another root, a null entry, a missing
// member or one of another type) refuses the whole stream; a null text reads as "".
DecodedAchievements decode_achievements(std::span<const std::uint8_t> bytes);

}  // namespace game
