#pragma once
// What the content check asks of the final act's scenes: the gate, the castle's
// ring of rooms, the demon slots and the endings. Each rule guards a script
// that would otherwise hang, crash at its start or lose the player an item.
#include <vector>

#include "scene_objects/lint/content_lint.h"

namespace game {

// - the rhino takes the letter without giving anything (grab_id "none"), and
//   his body's hit clip continues his scene;
// - the photo pile of the market is unlimited: the rhino keeps a picture shown
//   to him, and without more the game could not go on;
// - the supercomputer's laser and the ruby's gargoyle are linked;
// - the bear ghost stays active when robbed (its end lines come 1 s later from
//   a delayed call), and it has those end lines;
// - each demon slot is exactly one of the three, its reward's clip continues
//   the slot's scene, and it has end lines;
// - the fridge keeps a picture once the pie is taken;
// - the drum and the fridge have the end lines their scripts wait on;
// - the scripts' characters, way points, doors and framings are linked.
std::vector<lint::rule> final_act_rules();

}  // namespace game
