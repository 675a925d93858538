/*
 * Builds the content rules for the basement trap and the castle cutscenes: one asks for a filled
 * list of lines, the others for references that must be set.
 */
#include "scene_objects/castle/trap_lint_rules.h"

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> trap_and_castle_rules() {
  // Names are matched as text; "step_heavy", for example, has to stay the same as in the secret
  // lever's describe().
  return {
      lint::list_not_empty({"cutscene_cid_escapes_trap"}, "lines",
                           "the monologue blocks input, and only the end of its lines frees it"),
      lint::references_set({"cutscene_cid_escapes_trap"}, {"respawn_point"}),
      lint::references_set({"interactable_secret_leaver"},
                           {"heavy", "cable", "leaver", "step_heavy"}),
      lint::references_set({"Interactable_hole_trap"}, {"cable_door"}),
      lint::references_set({"cutscene_vigo_door"}, {"dialog_cutscene", "vigo_anim", "step1"}),
      lint::references_set({"dialog_cutscene_vigo_door"},
                           {"continue_cutscene_obj", "dialog_actor"}),
      // Its `leaver_anim` is the hall's own lever, given by the scene that includes it.
      lint::references_set({"cutscene_vigo_hall"}, {"vigo_anim", "vigo_char", "step1"}),
  };
}

}  // namespace game
