#pragma once
// What the content check asks of the castle's hotspots.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the box's end lines exist: its second pass starts when they end;
// - the bath cabinet's end lines exist: they are its look once open;
// - the bedroom clock's refusal has a first line, which opening it replaces,
//   and it keeps the screwdriver (remove_combine_item off: used again later);
// - each hotspot is linked to the objects and hotspots it switches or asks.
std::vector<lint::rule> castle_hotspot_rules();

}  // namespace game
