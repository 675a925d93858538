#pragma once
// The controllers a run has loaded (from a content folder), for the clip-event rules.
#include "scene_objects/lint/content_lint.h"

namespace platform {
class Run;
}

namespace game::lint {

// The run must outlive the lint that uses the lookup.
controller_lookup run_controllers(platform::Run& run);

}  // namespace game::lint
