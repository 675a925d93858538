#pragma once
// What the content check asks of the scenes that play in the prelude's castle.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the trapdoor release starts inactive (the lever wakes it) and knows its
//   lever, its exit door and its way points;
// - the plan records "dan_explains_plan", which the hall's front door reads,
//   and has its three way points and three more;
// - the plan's candle is used during Dan's line that cannot be skipped: a
//   usable hotspot with no lines of its own (they would cut that line) and
//   nothing to give, whose walk point is where Cid stands then;
// - the Romeros and Domingo's tank record the events the debug starts name.
std::vector<lint::rule> prelude_scene_rules();

}  // namespace game
