/*
 * Fetches the hook set belonging to the current run.
 */
#include "engine/hooks/game_ui_hooks.h"

#include "platform/core/run.h"

namespace game {

game_ui_hooks& game_ui_hooks::current() {
  return platform::Run::current().state<game_ui_hooks>();
}

}  // namespace game
