#include "scene_objects/lint/run_controllers.h"

#include "platform/animation/animation_system.h"
#include "platform/core/run.h"

namespace game::lint {

controller_lookup run_controllers(platform::Run& run) {
  return [&run](std::string_view path) -> const platform::AnimatorController* {
    // The run's registry keeps the controller alive while the run lasts.
    return run.animation().find(path).get();
  };
}

}  // namespace game::lint
