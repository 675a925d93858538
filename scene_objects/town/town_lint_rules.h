#pragma once
// What the content check asks of the scenes that place chapter I's town
// hotspots, their trees and the scenes they start (the cutscenes are named by
// their classes here; they are placed beside the hotspots).
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the scripts' line lists are not empty: Jeffrey's end lines (his script
//   waits on them), the liquor cabinet's, the Domingo scene's `lines`;
// - the characters who hand over in their own scenes take no pick-up (Pedro,
//   Martine: `grab_id` "none") and use up what they take (Martine, Pedro, Mrs
//   Johnson: `remove_combine_item` true), so their scenes start once;
// - Jeffrey gives by the base pick-up and stays (`disapear_when_grabed` false);
// - the bench and the dog house door remove what they take themselves
//   (`remove_combine_item` false), the cane stays with the dog house door;
// - Mrs Johnson's tree and the mongoose's have a speaker, which their hotspots
//   read as they start;
// - the clip events the scripts wait for are in the controllers (Jeffrey's
//   grab, the hooking animation, the pigeon film);
// - the dog house door's holding area and walk point lie left of its line, so
//   that the dog is not set off while the door is hooked or held;
// - the links the scripts follow are set.
std::vector<lint::rule> town_hotspot_rules();

// The dog house door's layout rule on its own (its positions and sizes).
lint::rule dog_door_left_of_its_line();

}  // namespace game
