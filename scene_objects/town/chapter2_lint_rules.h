#pragma once
// What the content check asks of the scenes that place chapter two's
// hotspots: the lines their scripts wait on, the first refusal the sugar cubes
// compare, the items that must be used up or kept, the hotspots that must stay
// once emptied, and Bob's blocked area going with him.
#include <vector>

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> chapter2_hotspot_rules();

// Bob's blocked area is his child, so it moves aside with him.
lint::rule hole_is_child(lint::target where, std::string field);
// A list the file writes must not be empty (left out, the class's own stands).
lint::rule written_list_not_empty(lint::target where, std::string field, std::string reason);
// A hotspot that takes an item of its own (`combine_id` set) speaks end lines
// a script waits on.
lint::rule item_end_lines(lint::target where);

}  // namespace game
