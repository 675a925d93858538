#pragma once
// Chapter saves for the chapter I plays: a saved game made from a story state
// and written with the game's own save code, as slot 0 of six; and the state a
// play's trace records, applied to the game it started from.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/saves/Game.h"

namespace chapter1_plays {

struct Trace {
  int code = -1;
  std::string err;
  std::vector<std::string> lines;
  // What follows "<time> <kind> " on each line of that kind.
  std::vector<std::string> of(const std::string& kind) const;
};

// Runs the executable on a fresh device in `dir` with --trace-state.
Trace play(const std::filesystem::path& dir, const std::string& script, const std::string& save);

// A game in progress (not a new one), saved in `scene` at `position`.
game::Game saved_game(const std::vector<std::string>& events,
                      const std::vector<std::pair<std::string, int>>& items,
                      const std::string& scene, float x, float y);
// The game after the trace's events and items (its "state event" and "state
// item" lines, in order).
void apply_trace(game::Game& g, const Trace& t);

// The save file: `g` in slot 0, fresh records in the five others.
std::vector<std::uint8_t> save_file(const game::Game& g);
std::vector<std::uint8_t> read_bytes(const std::filesystem::path& p);
game::Game slot0(const std::filesystem::path& p);

// Keeps `path` equal to `bytes`: with MURKMOOR_WRITE_SAVES=1 it is (re)written;
// otherwise "" when it already holds them, else why not.
std::string keep_save(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace chapter1_plays
