#pragma once
// What the content check asks of the graveyard's chapter I hotspots.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the puddle's end lines are not empty (its script waits on them);
// - the chest takes its keys itself (`remove_combine_item` false);
// - the mongoose's hotspot has its tree, its walking self, his start node, two
//   patrol points and the wallet; his tree has a speaker (his hotspot gives it
//   the walker's body as it starts);
// - his falling clip calls `wallet_fall` and `create_tremor`.
std::vector<lint::rule> graveyard_hotspot_rules();

}  // namespace game
