#pragma once
// The chapter saves the plays start from: a saved game made from a story
// state, the state a play's trace records applied to the game it started from,
// the save files read and written with the game's own save code, and a shipped
// save kept equal to what it is made from.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/saves/Game.h"
#include "support/play_trace.h"

namespace chapter_play {

// A game in progress (not a new one), saved in `scene` at `position`.
game::Game saved_game(const std::vector<std::string>& events,
                      const std::vector<std::pair<std::string, int>>& items,
                      const std::string& scene, float x, float y);
// The game after the trace's events and items (its "state event" and "state
// item" lines, in order).
void apply_trace(game::Game& g, const Trace& t);
// What a game holds: its items with their counts, those it has none of left out.
std::map<std::string, int> held(const game::Game& g);

// The save file: `g` in slot 0, fresh records in the five others.
std::vector<std::uint8_t> save_file(const game::Game& g);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& p);
game::Game slot0(const std::filesystem::path& p);

// Keeps `path` equal to `bytes`: with MURKMOOR_WRITE_SAVES=1 it is (re)written;
// otherwise "" when it already holds them, else why not.
std::string keep_save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace chapter_play
