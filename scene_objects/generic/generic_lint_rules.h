#pragma once
// What the content check asks of scenes that place the reusable hotspots.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - a multi-item pick-up names at least one item (its first stands for the pile);
// - the item exchange accepts only the rusty chain, the one item it takes back;
// - a key door leaves remove_combine_item off, as it takes its key itself;
// - the fridge's body has clips that end its lines.
std::vector<lint::rule> generic_hotspot_rules();

}  // namespace game
