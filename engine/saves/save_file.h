#pragma once
// The save file's stream: the generic list of the six `Game` records in MS-NRBF,
// laid out as the format's reference runtime writes it, with the records'
// classes in the game's code library.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/saves/Game.h"

namespace game {

inline constexpr const char* kGameLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

std::vector<std::uint8_t> encode_save_list(const std::vector<Game>& games);

struct DecodedSaves {
  std::optional<std::vector<Game>> games;  // none when the stream is refused
  std::string error;                       // why, with the byte offset when known
  std::vector<int> null_slots;             // places that held no record: fresh ones there
};
// A record without `variables` gets an empty list; a null list reads as empty, a
// null text (also inside a list) as "", a null record as a fresh one. Anything
// else that does not fit the records' shape refuses the whole stream.
DecodedSaves decode_save_list(std::span<const std::uint8_t> bytes);

}  // namespace game
