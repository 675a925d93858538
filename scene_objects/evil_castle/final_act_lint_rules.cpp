/*
 * Builds the list of content rules for the final act. Most entries are general rules given class
 * and field names; three conditions that need more logic are written out here as lambdas, which
 * look only at the scene file passed in and append a finding for each component that breaks them.
 * They share small helpers for reading a flag, recognising a hotspot class and filling in a
 * finding.
 */
#include "scene_objects/evil_castle/final_act_lint_rules.h"

#include <nlohmann/json.hpp>

#include "scene_objects/lint/general_rules.h"

namespace game {

namespace {

using lint::finding;
using lint::rule;
using platform::Json;

// A missing field and one that is not a boolean both give if_absent, so the caller must pass the
// value it wants assumed when the scene says nothing.
bool flag(const lint::component_at& c, const char* field, bool if_absent) {
  const Json* v = c.field(field);
  return v && v->is_boolean() ? v->get<bool>() : if_absent;
}

// A prefix test, since rfind from position 0 can match only at the start: "Int_fridge" passes,
// "Cutscene_vigo_chase" does not. A hotspot class named otherwise would escape
// photo_pile_unlimited.
bool is_hotspot(const std::string& class_name) {
  return class_name.rfind("Interactable_", 0) == 0 || class_name.rfind("Int_", 0) == 0;
}

// The first two members of the finding are left empty; only the component's place, class, field
// and message are filled in.
finding at(const lint::component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message)};
}

rule slot_is_one_of_three() {
  return {"slot_is_one_of_three",
          [](const lint::scene_file& file, const lint::context&, std::vector<finding>& out) {
            for (const lint::component_at* c : file.of_class("Interactable_slot")) {
              // Adding the flags counts them: seahorse and rat both set give 2, which is reported
              // as "(2 set)", and none set gives 0. The finding names slot_seahorse whichever flag
              // is at fault.
              const int set = flag(*c, "slot_seahorse", false) + flag(*c, "slot_bear", false) +
                              flag(*c, "slot_rat", false);
              if (set != 1)
                out.push_back(at(*c, "slot_seahorse",
                                 "exactly one of slot_seahorse, slot_bear and slot_rat must be "
                                 "set, or the slot records no event (" +
                                     std::to_string(set) + " set)"));
            }
          }};
}

rule photo_pile_unlimited() {
  return {"photo_pile_unlimited",
          [](const lint::scene_file& file, const lint::context&, std::vector<finding>& out) {
            // Starts from the photo script and checks the hotspots on the same object, so other
            // hotspots in the scene are left alone. A pile that leaves unlimited_quantity out is
            // reported too, as absent counts as false.
            for (const lint::component_at* s : file.of_class("RinoPhoto_change_use_on_events"))
              for (const lint::component_at* c : file.on_object(s->object_path))
                if (is_hotspot(c->class_name) && !flag(*c, "unlimited_quantity", false))
                  out.push_back(at(*c, "unlimited_quantity",
                                   "must be true: a picture shown to the rhino is gone, and the "
                                   "pile must give another"));
          }};
}

rule fridge_keeps_a_picture() {
  return {"fridge_keeps_a_picture",
          [](const lint::scene_file& file, const lint::context&, std::vector<finding>& out) {
            for (const lint::component_at* c : file.of_class("Int_fridge")) {
              const Json* replace = c->field("sp_replace_grab");
              const bool replaced = replace && replace->is_string() &&
                                    !replace->get<std::string>().empty() &&
                                    replace->get<std::string>() != "none";
              // An absent disapear_when_grabed counts as true, so a fridge that sets neither field
              // is reported. Either an explicit false or a sp_replace_grab other than "none"
              // satisfies the rule.
              if (flag(*c, "disapear_when_grabed", true) && !replaced)
                out.push_back(at(*c, "disapear_when_grabed",
                                 "the fridge would vanish with the pie: set it false or give "
                                 "sp_replace_grab"));
            }
          }};
}

}  // namespace

// A class may stand in several entries, one for each thing checked: the drum has two for its
// awaited lines, since each names a single field, and one for its references.
std::vector<lint::rule> final_act_rules() {
  using namespace lint;
  return {
      text_field_is({"Int_rino"}, "grab_id", "none", "none"),
      references_set({"Int_rino"}, {"rino_char", "door", "step_rino", "step_cid_brutality"}),
      animation_events({"Int_rino"}, "rino_char", {"continue_cutscene"}),
      photo_pile_unlimited(),
      flag_field_is({"Int_pileofgold"}, "unlimited_quantity", true, false),
      first_entry_present({"Int_pileofgold"}, "start_use_dialog"),
      references_set({"Int_supercomputer"}, {"laser_script"}),
      references_set({"Int_ruby"}, {"garg"}),
      flag_field_is({"Int_bear_ghost"}, "disapear_when_grabed", false, true),
      lines_waited_on({"Int_bear_ghost"}, "end_use_dialog"),
      references_set({"bearghost_dialogtree"}, {"movie_director"}),
      references_set({"Int_zombie_bear"}, {"ghost", "ghost_script"}),
      slot_is_one_of_three(),
      animation_events({"Interactable_slot"}, "item_reward", {"continue_cutscene"}),
      lines_waited_on({"Interactable_slot"}, "end_use_item_dialog"),
      fridge_keeps_a_picture(),
      lines_waited_on({"Int_fridge"}, "end_use_dialog"),
      lines_waited_on({"Int_chickenmutantdrum"}, "end_use_item_dialog"),
      lines_waited_on({"Int_chickenmutantdrum"}, "end_use_dialog"),
      references_set({"Int_chickenmutantdrum"}, {"vigo", "door_script", "laser_cam"}),
      references_set({"Cutscene_vigo_chase"},
                     {"vigo", "step_cid", "step_vigo", "step_exit", "door_details"}),
      references_set({"ending_tabern_cutscene"}, {"cam_pan", "cam_out"}),
      references_set({"ending_basement_cutscene"}, {"dan", "cam_pan", "credits_txt"}),
  };
}

}  // namespace game
