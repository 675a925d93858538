/*
 * Builds the lint rules for the town hotspots of the first chapter. Most entries are general rules
 * bound to a class and its fields; the dog house door has a geometric rule of its own. That rule
 * follows the door's references to other objects, adds up positions along their paths and compares
 * the results on the x axis. Its findings go to the list the caller passes in.
 */
#include "scene_objects/town/town_lint_rules.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "scene_objects/lint/general_rules.h"

namespace game {

namespace {

using platform::Json;

// Zero by default, which vec2() uses for an absent value and world() as the start of its sum.
struct xy {
  float x = 0, y = 0;
};

// Absent and malformed differ: no value counts as (0, 0), while a value that is not an array
// starting with two numbers gives nullopt. Entries after the second are ignored.
std::optional<xy> vec2(const Json* v) {
  if (!v) return xy{};
  if (v->is_array() && v->size() >= 2 && (*v)[0].is_number() && (*v)[1].is_number())
    return xy{(*v)[0].get<float>(), (*v)[1].get<float>()};
  return std::nullopt;
}

// The world position of an object of the file, from the positions of the path
// down to it (the chapter's scenes neither turn nor scale these objects).
std::optional<xy> world(const lint::scene_file& file, const std::string& path) {
  xy at;
  std::string prefix;
  std::size_t start = 0;
  // Takes the path one level deeper per turn: "town/door" looks up "town", then "town/door". With
  // local positions (2, 1) and (3, 0) the sum is (5, 1).
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    prefix = path.substr(0, slash);
    const Json* o = file.object(prefix);
    // An ancestor absent from the file makes the whole position unknown, as a partial sum would
    // look like a real place.
    if (!o) return std::nullopt;
    std::optional<xy> p = vec2(o->contains("position") ? &(*o)["position"] : nullptr);
    if (!p) return std::nullopt;
    at.x += p->x;
    at.y += p->y;
    // No further slash means the full path was just added, so the walk ends here.
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return at;
}

// A missing or non-text reference reads as an empty string.
std::string ref_of(const lint::component_at& c, const char* field) {
  const Json* v = c.field(field);
  return v && v->is_string() ? v->get<std::string>() : "";
}

lint::finding at(const lint::component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message)};
}

}  // namespace

// Compares three things for each door: the line (path_block), the walk point (walk_pointer) and
// the holding area (col_hold_door). One door can yield several findings.
lint::rule dog_door_left_of_its_line() {
  return {"dog_door_left_of_its_line",
          [](const lint::scene_file& file, const lint::context&, std::vector<lint::finding>& out) {
            for (const lint::component_at* door : file.of_class("Interactable_dog_house_door")) {
              const std::string line_path = ref_of(*door, "path_block");
              const std::optional<xy> line = world(file, line_path);
              // Both layout tests measure against the line, so without its position the rest of
              // this door is skipped.
              if (!line) {
                out.push_back(at(*door, "path_block", "the line's object has no place to read"));
                continue;
              }
              const std::string walk = ref_of(*door, "walk_pointer");
              // With no walk_pointer set, the door's own position stands in for the walk point.
              const std::optional<xy> point =
                  walk.empty() ? world(file, door->object_path) : world(file, walk);
              // A point whose position can't be worked out is reported like a misplaced one, and
              // standing exactly on the line also counts as a breach.
              if (!point || point->x >= line->x)
                out.push_back(at(*door, "walk_pointer",
                                 "the walk point must lie left of the line, or the dog is set "
                                 "off while the door is hooked"));
              const std::string area_path = ref_of(*door, "col_hold_door");
              const std::optional<xy> area = world(file, area_path);
              // Stays 0 when the area has no BoxCollider or its size can't be read; the area is
              // then judged as a single point. With several such colliders the last one read
              // counts.
              float half = 0;
              for (const lint::component_at* c : file.on_object(area_path))
                if (c->class_name == "BoxCollider")
                  if (std::optional<xy> size = vec2(c->field("size"))) half = size->x / 2;
              // The area's right edge is what must stay left of the line: centred at x 4 with
              // width 3, half is 1.5 and the edge 5.5, so a line at 5.5 fails and one at 6 passes.
              if (!area || area->x + half >= line->x)
                out.push_back(at(*door, "col_hold_door",
                                 "the holding area must lie left of the line, or the dog is set "
                                 "off while the door is held"));
              // Runs when both places are known, since an unknown one is already reported above.
              // The edges belong to the area: with the same numbers, x from 2.5 to 5.5 is
              // accepted.
              if (area && point && (point->x < area->x - half || point->x > area->x + half))
                out.push_back(at(*door, "walk_pointer",
                                 "the walk point must lie in the holding area: the player holds "
                                 "the door from there"));
            }
          }};
}

// Class, field and event names here are plain strings that the compiler can't check against the
// components, so a rename there has to be repeated here. The reference rules matter because code
// such as martine_body() quietly does nothing on an unset link, which would otherwise show up as a
// scene that never starts.
std::vector<lint::rule> town_hotspot_rules() {
  using lint::flag_field_is;
  using lint::lines_waited_on;
  using lint::references_set;
  using lint::text_field_is;
  return {
      lines_waited_on({"Interactable_actor_jeffrey"}, "end_use_item_dialog"),
      lines_waited_on({"Interactable_licuor_cabinet"}, "end_use_dialog"),
      lines_waited_on({"cutscene_domingo_tabern_front"}, "lines"),
      text_field_is({"pedro_interactable_actor"}, "grab_id", "none", "none"),
      text_field_is({"martine_interactable_actor"}, "grab_id", "none", "none"),
      flag_field_is({"pedro_interactable_actor"}, "remove_combine_item", true, false),
      flag_field_is({"martine_interactable_actor"}, "remove_combine_item", true, false),
      flag_field_is({"Interactable_mrsjhonson"}, "remove_combine_item", true, false),
      flag_field_is({"Interactable_actor_jeffrey"}, "disapear_when_grabed", false, true),
      flag_field_is({"Interactable_s_bench"}, "remove_combine_item", false, false),
      flag_field_is({"Interactable_dog_house_door"}, "remove_combine_item", false, false),
      references_set({"Interactable_mrsjhonson"}, {"dialog_tree", "cutscene_scared", "book_col"}),
      references_set({"Dialog_missj"}, {"dialog_actor", "door", "foxy", "foxy_script", "step_foxy",
                                        "agenda_desc", "agenda_floor"}),
      references_set({"Interactable_foxy_mh"},
                     {"hole", "chest_hole", "foxy_char", "cutscene_leave", "purse"}),
      references_set({"foxy_leaves_Cutscene"}, {"foxy_leave_position", "foxy_script"}),
      references_set({"missj_scared_cutscene"}, {"step1"}),
      references_set({"Interactable_mayor_office_door"}, {"missj"}),
      references_set({"Interactable_walrus"}, {"body", "walrus", "dialog_tree"}),
      references_set({"Interactable_actor_jeffrey"}, {"body", "step_direction", "dialog_tree"}),
      references_set({"martine_interactable_actor"}, {"cutscene_mint", "dialog_tree"}),
      references_set({"pedro_interactable_actor"},
                     {"cutscene_coat", "pedro_anim", "tint_fake", "dialog_tree"}),
      references_set({"Interactable_dog_house_door"},
                     {"path_block", "col_hold_door", "cid_hook", "dog_cutscene", "door_anim",
                      "fake_Cid_hold", "dog_hotspot_obj", "door_big_collider"}),
      references_set({"dog_growl_cutscene"}, {"door", "step1", "step2"}),
      references_set({"Interactable_s_bench"},
                     {"cutsceneDirector_pidgeon", "feather", "pidgeon", "pidgeon_anim", "smoke"}),
      references_set({"Cutsene_director_pidgeon_expl"}, {"pidgeon_movie_anim", "peanuts_go"}),
      references_set({"cutscene_domingo_tabern_front"},
                     {"step1", "step2", "step3", "step_domingo", "domingo_char"}),
      references_set({"end_ch1_chest_Cutscene"}, {"vigo_char", "fake_cid_anim", "step1", "step2",
                                                  "step3", "cam_closeup", "cam_scene"}),
      references_set({"cid_get_kickout_moffice_Cutscene"}, {"exit_door"}),
      lint::animation_events({"jeffrey_anim_scripts"}, "", {"continue_movie"}),
      lint::animation_events({"cidcane_script"}, "", {"close_door", "end_movie"}),
      lint::animation_events({"Interactable_s_bench"}, "",
                             {"start_smoke", "continue_movie", "end_pidgeon_movie"}),
      dog_door_left_of_its_line(),
  };
}

}  // namespace game
