/*
 * Hands out the run's own switch by reference, so callers can also change it.
 */
#include "engine/dev/global_development.h"

#include "platform/run.h"

namespace game {

bool& global_development::hide_develop_tools() {
  return platform::Run::current().state<global_development_state>().hide_develop_tools;
}

}  // namespace game
