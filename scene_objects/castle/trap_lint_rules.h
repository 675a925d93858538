#pragma once
// What the content check asks of the trap in the basement and of chapter I's
// scenes at the castle (Vigo at the door and in the hall, the escape).
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the escape's monologue has lines: it blocks input, and only their end
//   frees it;
// - the secret lever, the hole, Vigo's scenes and the escape have their links;
// - Vigo's door scene has its tree, whose end tells it to go on (the hall's
//   scene gets the hall's lever from the scene that includes it).
std::vector<lint::rule> trap_and_castle_rules();

}  // namespace game
