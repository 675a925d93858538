#pragma once
// The one call the hotspot interface makes into the achievement rules that is
// not a hotspot's event message: the show-hotspots button's. Installed by the
// layer above when the program is put together; a no-op until then. Per run.
#include <functional>

namespace game {

struct interaction_hooks {
  // The achievement rule of the show-hotspots button.
  std::function<void()> achievements_weak;

  static interaction_hooks& current();
  static void call_achievements_weak();
};

}  // namespace game
