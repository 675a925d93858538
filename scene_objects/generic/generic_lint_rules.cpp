/*
 * Builds the content rules for the reusable hotspots. Classes, fields and animation events are
 * named as text here, so renaming one in its component means changing the string in this list too.
 */
#include "scene_objects/generic/generic_lint_rules.h"

#include "scene_objects/lint/general_rules.h"

namespace game {

std::vector<lint::rule> generic_hotspot_rules() {
  return {
      lint::list_not_empty({"Interactable_multyple_items"}, "grab_items",
                           "the pick-up would give nothing"),
      lint::text_field_is({"Interactable_combine_to_get_things"}, "combine_id", "rusty_chain",
                          "none"),
      lint::flag_field_is({"Interactable_door_that_opens_with_key"}, "remove_combine_item", false,
                          false),
      lint::animation_events({"Interactable_fridge"}, "body", {"fridge_talk", "door_is_closed"}),
  };
}

}  // namespace game
