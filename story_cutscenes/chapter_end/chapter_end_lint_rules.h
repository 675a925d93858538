#pragma once
// What the content check asks of the chapter-two ending's scenes: the bedroom's
// steps 5, 9 and 31 wait for the portals' and the credits' clips, so each of
// those objects carries the relay that continues the sequence, and its clips
// call it.
#include <string>
#include <vector>

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> chapter_end_rules();

// The object `field` points at carries a component of `relay_class`.
lint::rule relay_on(lint::target where, std::string field, std::string relay_class);

}  // namespace game
