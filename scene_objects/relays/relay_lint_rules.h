#pragma once
// What the content check asks of scenes that place the characters' relays:
// the clips of the animator beside each relay call the operations it relays.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

std::vector<lint::rule> character_relay_rules();

}  // namespace game
