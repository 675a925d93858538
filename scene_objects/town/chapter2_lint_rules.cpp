/*
 * Builds the lint rules for the scenes that hold chapter two's hotspots. Three factories each
 * return a named rule whose closure fetches the matching components through targets() and appends
 * a finding for every breach it meets. chapter2_hotspot_rules() binds these, together with the
 * general rules of lint, to class names and field names. The closures read the scene file and
 * write to the sink alone, so the rules share no state with one another.
 */
#include "scene_objects/town/chapter2_lint_rules.h"

#include <nlohmann/json.hpp>

#include "scene_objects/lint/general_rules.h"

namespace game {

namespace {

using platform::Json;
using sink = std::vector<lint::finding>;

// The first two strings stay empty: a rule made here fills in the object path, the class, the
// field and the message.
lint::finding at(const lint::component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message)};
}

// An empty object name selects every component of the class, and finding none is then no fault,
// since many scenes lack that hotspot. A named object must be there: if it is missing, one finding
// with an empty field goes to the sink and the caller's loop has nothing to visit.
std::vector<const lint::component_at*> targets(const lint::scene_file& file,
                                               const lint::target& where, sink& out) {
  std::vector<const lint::component_at*> found;
  for (const lint::component_at* c : file.of_class(where.class_name))
    if (where.object.empty() || c->object_path == where.object) found.push_back(c);
  if (found.empty() && !where.object.empty())
    out.push_back({"", "", where.object, where.class_name, "",
                   "the scene has no such component here, yet its rules expect one"});
  return found;
}

}  // namespace

lint::rule hole_is_child(lint::target where, std::string field) {
  // The closure keeps its own copies of the target and the field name, because it runs after this
  // call has returned. The other two factories capture by copy for the same reason.
  return {"hole_is_child",
          [where, field](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // A missing or non-string field becomes an empty path, which fails the test below
              // and is reported like a wrong parent.
              const std::string path = v && v->is_string() ? v->get<std::string>() : "";
              // The match must be at position 0, and the added slash stops names that merely begin
              // alike: for "town/bob", "town/bob/hole" passes while "town/bobhole" is reported. A
              // deeper descendant passes too.
              if (path.rfind(c->object_path + "/", 0) != 0)
                out.push_back(at(*c, field,
                                 "the blocked area must be a child of '" + c->object_path +
                                     "', so it moves with him; it is '" + path + "'"));
            }
          }};
}

lint::rule written_list_not_empty(lint::target where, std::string field, std::string reason) {
  return {"written_list_not_empty",
          [where, field, reason](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* c : targets(file, where, out)) {
              const Json* v = c->field(field);
              // A null pointer means the file leaves the field out, and that passes. A value that
              // is written but is no array is reported with the same message as an empty one.
              if (v && (!v->is_array() || v->empty()))
                out.push_back(at(*c, field, "the list is empty: " + reason));
            }
          }};
}

// Applies to hotspots whose scene file names an item, so one class can be placed with and without
// an item and is checked in the first case alone.
lint::rule item_end_lines(lint::target where) {
  return {"item_end_lines", [where](const lint::scene_file& file, const lint::context&, sink& out) {
            for (const lint::component_at* c : targets(file, where, out)) {
              const Json* id = c->field("combine_id");
              // A missing, non-text or "none" id counts as taking no item, so the end lines are
              // not asked for.
              if (!id || !id->is_string() || id->get<std::string>() == "none") continue;
              const Json* lines = c->field("end_use_item_dialog");
              // Unlike written_list_not_empty(), a list left out is reported here as well: once an
              // item id is set, the file itself has to supply the lines.
              if (!lines || !lines->is_array() || lines->empty())
                out.push_back(at(*c, "end_use_item_dialog",
                                 "it takes '" + id->get<std::string>() +
                                     "', and the script after it waits for these lines"));
            }
          }};
}

std::vector<lint::rule> chapter2_hotspot_rules() {
  using lint::target;
  // One reason shared by the pig's five written lists; written_list_not_empty() puts it after "the
  // list is empty: " in the finding.
  const std::string dish = "the pig's script waits for the lines after a dish";
  return {
      // The pig: the end lines of every item he takes.
      written_list_not_empty({"Interactable_pigleton"}, "fernet_lines", dish),
      written_list_not_empty({"Interactable_pigleton"}, "sufle_lines", dish),
      written_list_not_empty({"Interactable_pigleton"}, "sand_lines", dish),
      written_list_not_empty({"Interactable_pigleton"}, "end_strike_1", dish),
      written_list_not_empty({"Interactable_pigleton"}, "end_strike_2", dish),
      item_end_lines({"Interactable_pigleton"}),
      lint::references_set({"Interactable_pigleton"}, {"ch_pig", "step_chest"}),
      // The sleeping walrus speaks his start lines once, from his end stage.
      lint::flag_field_is({"Interactable_walrus_sleeping"}, "animate_combine_item", false, true),
      lint::lines_waited_on({"Interactable_walrus_sleeping"}, "start_use_item_dialog"),
      lint::first_entry_present({"Interactable_sugar_cubes"}, "cant_use_dialog"),
      hole_is_child({"Interactable_bob"}, "bobhole"),
      // Her hair is taken from her: she stays.
      lint::flag_field_is({"Interactable_betsy"}, "disapear_when_grabed", false, true),
      // The bone is used up, or a second one would start his scene again.
      lint::flag_field_is({"Interactable_jack"}, "remove_combine_item", true, false),
      lint::text_field_is({"Interactable_jack"}, "combine_id", "bone", "none"),
      lint::references_set({"Interactable_jack"}, {"cutscene_bone"}),
      lint::text_field_is({"Interactable_pileofBones"}, "quantity", "1", "1"),
      lint::flag_field_is({"Interactable_pileofBones"}, "unlimited_quantity", false, false),
      lint::flag_field_is({"Interactable_pileofBones"}, "disapear_when_grabed", false, true),
      // The stake comes back on a win; each ingredient is given once.
      lint::flag_field_is({"Interactable_frank"}, "remove_combine_item", true, false),
      lint::references_set({"Interactable_frank"}, {"start_cutscene", "sausage"}),
      lint::references_set({"Interactable_dice_table"}, {"gamblers_cutscene"}),
      lint::flag_field_is({"Interactable_actor_giovani"}, "remove_combine_item", true, false),
      lint::references_set({"Interactable_tree_demons_castle_front"},
                           {"jeff", "jessy", "steve", "hole", "exit_node"}),
      lint::references_set({"interactive_foxy_cript"},
                           {"mang_script", "fch", "walch", "manch", "mang_body", "chest_anim",
                            "step_mang", "step_cid", "part_heal", "step_exit",
                            "step_cid_avoid_mang", "step_cid_looks_camera", "pathfinder_end"}),
      lint::references_set({"Interactable_mangoose_cript"}, {"body_anim", "foxy_script"}),
      lint::references_set({"Interactable_walrus_cript"}, {"foxy_script"}),
  };
}

}  // namespace game
