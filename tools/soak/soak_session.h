#pragma once
// One soak session: a restless player from one start, for a budget of game
// time, driven by one seed. It taps random screen points and random colliders,
// gives random hotspots random verbs, uses random held items on them, combines
// items, examines them, picks random choices, skips lines, presses escape, walks through exits
// and pauses, all without waiting for the game; every few actions it saves
// through the game's own automatic save, and every few saves it ends the run and
// opens the slot again in a fresh run on the same folder, checking that what
// was saved comes back. At random points it kills a save between its temporary
// file and the rename, and checks that the previous save loads. After every
// frame the stall, item and cost watchers look; the first failure ends it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "tools/soak/soak_result.h"
#include "tools/soak/soak_start.h"

namespace platform {
class Run;
}

namespace soak {

struct SessionConfig {
  Start start;
  std::uint64_t seed = 1;
  double seconds = 60;  // game time
  std::filesystem::path content;
  std::filesystem::path work;  // a folder of its own: emptied first
  double max_frame_ms = 0;     // 0: frame wall time is only reported
  int actions_per_save = 25;
  int saves_per_reload = 2;
  double kill_chance = 0.15;  // per save asked for: the write is killed before its rename
  // Called on each run before its first scene (fixtures register themselves here).
  std::function<void(platform::Run&)> prepare;
  // Called once, the first time a scene with a player takes input (tests plant faults here).
  std::function<void(platform::Run&)> plant;
};

Result run_session(const SessionConfig& config);

}  // namespace soak
