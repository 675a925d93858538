#pragma once
// What the content check asks of the scenes of Dan's house and the underworld,
// for the hotspots, trees and scenes there: the lines their scripts wait on,
// the lists a script replaces in part or must leave empty, the items that must
// be used up, the links their scripts follow and the clip events they wait for.
#include <string>
#include <vector>

#include "scene_objects/lint/content_lint.h"
#include "scene_objects/lint/general_rules.h"

namespace game {

namespace lint {
// A list that must stay empty or be left out, for `reason`.
rule list_empty(target where, std::string field, std::string reason);
// A first-visit scene that speaks `count` lines: its list, or its series, holds them.
rule lines_at_least(target where, int count);
}  // namespace lint

// Rules of the classes themselves, for every placement.
std::vector<lint::rule> underworld_hotspot_rules();
// Rules of one scene's objects (its characters' clips, the chalkboard).
std::vector<lint::rule> underworld_scene_rules(const std::string& scene);

}  // namespace game
