#pragma once
// The fixed label colour of each speaker name, as six hex digits.
#include <string_view>

namespace game {

// Null for a name the table does not hold.
const char* speaker_color_hex(std::string_view actor_name);

}  // namespace game
