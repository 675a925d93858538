/*
 * Builds the lint rules that check scene files for the settings the prelude's cutscenes depend on.
 * A rule pairs a name with a function that goes through a file's components of one class and adds
 * a finding for each wrong setting. prelude_scene_rules combines the rules made here with general
 * ones, giving each the class and field names to check.
 */
#include "story_cutscenes/scene_entry/prelude_scene_lint_rules.h"

#include <nlohmann/json.hpp>

#include "scene_objects/lint/general_rules.h"

namespace game {

namespace {

using platform::Json;
using sink = std::vector<lint::finding>;

// The finding is located by object path and class name; its first two fields are left empty here.
lint::finding at(const lint::component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message)};
}

// A missing field and a value that is not a string both give an empty string, so callers need no
// null check.
std::string text(const Json* v) {
  return v && v->is_string() ? v->get<std::string>() : std::string();
}

// A missing field counts as empty. A value that is not an array does not, so it gets reported.
bool empty_list(const Json* v) {
  return !v || (v->is_array() && v->empty());
}

// Only an explicit false passes: a missing or non-boolean "active" is reported just like true.
lint::rule starts_inactive(std::string class_name, std::string reason) {
  // The strings are captured by value because the rule is used after this function has returned.
  return {"starts_inactive",
          [class_name, reason](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* c : file.of_class(class_name)) {
              const Json* active = platform::json_member(*c->object, "active");
              if (!active || !active->is_boolean() || active->get<bool>())
                out.push_back(at(*c, "", "its object must start inactive: " + reason));
            }
          }};
}

// A missing field or one that is not an array is reported like a short one. With n at 3, a list of
// two is reported and a list of three passes.
lint::rule at_least(std::string class_name, std::string field, std::size_t n) {
  return {"at_least",
          [class_name, field, n](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* c : file.of_class(class_name)) {
              const Json* v = c->field(field);
              if (!v || !v->is_array() || v->size() < n)
                out.push_back(at(*c, field, "needs " + std::to_string(n) + " entries or more"));
            }
          }};
}

// Checks the hotspot that the plan's candle_button points to: using it must not be refused, give
// an item, speak lines or move Cid away from step1. One bad hotspot can give several findings, one
// for each wrong field.
lint::rule candle_used_where_cid_stands() {
  return {"candle_used_where_cid_stands",
          [](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* plan :
                 file.of_class("Cutscene_Director_dan_explains_plan")) {
              const std::string candle = text(plan->field("candle_button"));
              const std::string stands = text(plan->field("step1"));
              const lint::component_at* hotspot = nullptr;
              // Hotspot classes are recognised by the start of their names. The loop does not stop
              // at a match, so the last one on the object is used.
              for (const lint::component_at* c : file.on_object(candle))
                if (c->class_name.starts_with("Interactable") || c->class_name.starts_with("Int_"))
                  hotspot = c;
              if (!hotspot) {
                // The checks below read the hotspot's fields, so without one this plan gets a
                // single finding and is left.
                out.push_back(at(*plan, "candle_button", "no hotspot at '" + candle + "'"));
                continue;
              }
              // The value must be written in the file as true; leaving the field out is reported
              // too.
              const Json* usable = hotspot->field("can_be_use");
              if (!usable || !usable->is_boolean() || !usable->get<bool>())
                out.push_back(at(*hotspot, "can_be_use",
                                 "must be true: a refused use would speak over Dan's line"));
              // A missing or empty grab_id passes just like "none".
              const std::string gives = text(hotspot->field("grab_id"));
              if (!gives.empty() && gives != "none")
                out.push_back(at(*hotspot, "grab_id", "must be \"none\", is \"" + gives + "\""));
              for (const char* lines : {"start_use_dialog", "end_use_dialog"})
                if (!empty_list(hotspot->field(lines)))
                  out.push_back(
                      at(*hotspot, lines, "must be empty: these lines would cut Dan's line short"));
              // Both references are compared as text, so they must be written the same way in the
              // file.
              if (text(hotspot->field("walk_pointer")) != stands)
                out.push_back(at(*hotspot, "walk_pointer",
                                 "must be the plan's step1 ('" + stands +
                                     "'), where Cid stands when he uses the candle"));
            }
          }};
}

}  // namespace

// Classes and fields are named by plain strings, so a field renamed in a cutscene's describe must
// be renamed here too, or its rule will look for the old name.
std::vector<lint::rule> prelude_scene_rules() {
  using namespace lint;
  return {
      starts_inactive("Cutscene_Director_release_trapdoor",
                      "the hall's lever wakes it once the machine is fixed"),
      references_set({"Cutscene_Director_release_trapdoor"},
                     {"exit_door", "lever", "step1", "step2", "talk_center"}),
      text_field_is({"Cutscene_Director_dan_explains_plan"}, "EVENT_NAME", "dan_explains_plan",
                    "cid_intro"),
      references_set({"Cutscene_Director_dan_explains_plan"},
                     {"dan_trapped", "candle_button", "leaver_anim", "step1", "step2", "step3"}),
      at_least("Cutscene_Director_dan_explains_plan", "extra_steps", 3),
      candle_used_where_cid_stands(),
      text_field_is({"romeros_intro_Cutscene"}, "EVENT_NAME", "romeros_intro", "cid_intro"),
      text_field_is({"domingo_missing_cutscene"}, "EVENT_NAME", "movie_domingo_missing",
                    "cid_intro"),
      references_set({"domingo_missing_cutscene"}, {"respawn_point", "domingo", "broken_glass",
                                                    "sp_fishtank", "col_tank", "col_brtank"}),
  };
}

}  // namespace game
