#pragma once
// A play run in the test's own process, set up as the executable sets up a
// run (seed 1, a 1/60 s frame, the frontend's hooks, the story record, the
// start save copied in, touch input), and the save list it ends with: the
// current slot holds the game as the play leaves it, placed by the caller
// where the next chapter starts. The chapter saves that ship are made so.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/saves/Game.h"
#include "input_script.h"
#include "platform/core/run.h"

namespace chapter_play {

struct InProcessPlay {
  std::string error;  // "" when every step played
  std::string scene_at_end, spawn_at_end;
  std::vector<std::uint8_t> saved_at_cut;  // the game's own save file at the cut
  std::vector<std::uint8_t> save;          // the save list at the end
};

// The index of the first step after the cut.
using Cut = std::function<std::size_t(const std::vector<app::ScriptStep>&)>;
// Places the game the save keeps (its scene, the player's position, ...).
using Place = std::function<void(platform::Run&, game::Game&)>;

// Plays `script` from `start_save` with its device in `dir`. With a `cut`, the
// steps before it play first and the game's own save file is taken then.
InProcessPlay play_in_process(const std::filesystem::path& dir, const std::filesystem::path& script,
                              const std::filesystem::path& start_save, const Place& place,
                              const Cut& cut = {});

}  // namespace chapter_play
