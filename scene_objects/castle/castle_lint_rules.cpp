/*
 * Builds the content rules for the castle's hotspots. Each rule pairs class names with the lists,
 * flags or references their scene data must get right, and the function hands the set back without
 * running it.
 */
#include "scene_objects/castle/castle_lint_rules.h"

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> castle_hotspot_rules() {
  using namespace lint;
  // Classes and fields are named by plain strings, so a rename must be repeated here: "door" and
  // "sp_glue", for instance, are the names the cabinet registers in describe().
  return {
      lines_waited_on({"Interactable_box"}, "end_use_dialog"),
      list_not_empty({"cabinet_bath_bh"}, "end_use_dialog",
                     "they are what the cabinet says once it is open"),
      first_entry_present({"Interactable_cid_castle_bedroom_clock"}, "cant_use_dialog"),
      flag_field_is({"Interactable_cid_castle_bedroom_clock"}, "remove_combine_item", false, false),
      references_set({"Int_bicycle"}, {"int_script"}),
      references_set({"Interactable_cid_castle_bedroom_clock"},
                     {"cogs", "metal_plate", "cogs_script"}),
      references_set({"cabinet_bath_bh"}, {"door", "pills", "toilet_paper", "sp_glue"}),
      references_set({"Interactable_trapdoor_machine"},
                     {"objCogs", "objChain", "objSmoke", "sfx_machine"}),
      references_set({"Interactable_trapdoor_lever"}, {"movie", "body"}),
      references_set({"Interactable_fake_SLeaver"}, {"leaver", "heavy", "dan"}),
      list_not_empty({"Interactable_mushrooms"}, "anims", "they show the mushrooms grow"),
  };
}

}  // namespace game
