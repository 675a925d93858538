#pragma once
// The achievement hook the scene objects enter: the trapdoor machine, each time
// it finds both the cogs and the chain fitted. Installed by the front end when
// the program (or a test) is put together; a no-op until then. Per run.
#include <functional>

namespace game {

struct achievement_hooks {
  std::function<void()> start_mechanism;

  static achievement_hooks& current();
  static void call_start_mechanism();
};

}  // namespace game
