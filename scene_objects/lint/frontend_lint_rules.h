#pragma once
// What the content check asks of scenes that place the front end's screens.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the voice-line checking screen's first key (`indx_voice`) is an entry of the
//   text table, which holds `text_keys` entries.
std::vector<lint::rule> frontend_lint_rules(int text_keys);

}  // namespace game
