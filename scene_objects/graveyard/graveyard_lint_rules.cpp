/*
 * Builds the list of content rules for the graveyard's hotspots, mostly from shared rule makers,
 * with the patrol's length check written out as a lambda. Building the list checks nothing: a rule
 * does its work later, when a content_lint calls its `check` on a scene file.
 */
#include "scene_objects/graveyard/graveyard_lint_rules.h"

#include <nlohmann/json.hpp>

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> graveyard_hotspot_rules() {
  lint::rule two_steps = lint::list_not_empty({"Interactable_mangoose"}, "steps",
                                              "the patrol walks to its first and second point");
  return {
      lint::lines_waited_on({"Interactable_puddle_of_mud"}, "end_use_item_dialog"),
      lint::flag_field_is({"Interactable_chest"}, "remove_combine_item", false, false),
      lint::references_set({"Interactable_mangoose"},
                           {"dialog_tree", "gamecontroller", "start_node", "wallet", "steps"}),
      two_steps,
      {"two_patrol_points",
       [](const lint::scene_file& file, const lint::context&, std::vector<lint::finding>& out) {
         for (const lint::component_at* c : file.of_class("Interactable_mangoose")) {
           // A missing or non-array `steps` is passed over here; other rules in the list name that
           // field too. Sizes 0 and 1 are reported, 2 passes.
           const platform::Json* steps = c->field("steps");
           // Rule and file name stay empty because content_lint::check fills them in once the rule
           // has run.
           if (steps && steps->is_array() && steps->size() < 2)
             out.push_back({"", "", c->object_path, c->class_name, "steps",
                            "the patrol needs two points: the top of the ramp and its foot"});
         }
       }},
      lint::references_set({"mangoose_dialogTree_graveyard"}, {"dialog_actor"}),
      lint::references_set({"Interactable_puddle_of_mud"}, {"footprints"}),
      lint::references_set({"Interactable_chest"}, {"chest_open"}),
      lint::animation_events({"mangoose_animator_scripts"}, "", {"wallet_fall", "create_tremor"}),
  };
}

}  // namespace game
