/*
 * Builds the lists of content checks for a group of scenes, each check being a name paired with a
 * callable that reads a parsed scene and appends findings. The rule factories defined here go
 * through placed to choose components and through on to report one of them, so they share the same
 * idea of what a target matches. One public function gives rules keyed by class name; the other
 * adds rules for a single scene, picked by the scene's name. A rule carries copies of its settings
 * and keeps no state between runs.
 */
#include "scene_objects/underworld/underworld_lint_rules.h"

#include <nlohmann/json.hpp>

namespace game {

namespace lint {

namespace {

using platform::Json;

// Picks the components a rule has to look at. An empty object in the target takes in the whole
// class; otherwise the object path must be equal. The pointers are borrowed, so callers use them
// within the same check and don't store them.
std::vector<const component_at*> placed(const scene_file& file, const target& where,
                                        std::vector<finding>& out) {
  std::vector<const component_at*> found;
  // The path is compared whole: a target object "door" matches a component at "door" but not one
  // at "house/door".
  for (const component_at* c : file.of_class(where.class_name))
    if (where.object.empty() || c->object_path == where.object) found.push_back(c);
  // Silence depends on the target. A named object that is absent is a finding in itself, while a
  // class-wide target that matches nothing passes, which lets class rules run over scenes that
  // don't use the class. Either way the result is empty and the caller's loop does nothing.
  if (found.empty() && !where.object.empty())
    out.push_back({"", "", where.object, where.class_name, "",
                   "the scene has no such component here, yet its rules expect one"});
  return found;
}

// Fills a finding from the component it concerns, including where that component was written. The
// first two members stay empty, as they do in the finding placed makes.
finding on(const component_at& c, std::string field, std::string message) {
  return {"", "", c.object_path, c.class_name, std::move(field), std::move(message), c.written_in};
}

}  // namespace

// The callable captures its settings by value because the rule outlives this call; references to
// the parameters would dangle by the time the check runs.
rule list_empty(target where, std::string field, std::string reason) {
  return {"list_empty", [where, field, reason](const scene_file& file, const context&,
                                               std::vector<finding>& out) {
            for (const component_at* c : placed(file, where, out)) {
              const Json* v = c->field(field);
              // A field that is left out passes, and so does []. A list with one entry is
              // reported, and so is a value of another type, such as a string, because it is not
              // an empty list.
              if (v && (!v->is_array() || !v->empty()))
                out.push_back(on(*c, field, "the list must stay empty: " + reason));
            }
          }};
}

// The number of lines comes from one of two places: the size of "lines", or "autoline_max" when
// "auto_line" is true. A missing or wrongly typed value counts as 0 and so fails for a positive
// count. More lines than asked for are accepted.
rule lines_at_least(target where, int count) {
  return {"lines_at_least",
          [where, count](const scene_file& file, const context&, std::vector<finding>& out) {
            for (const component_at* c : placed(file, where, out)) {
              const Json* automatic = c->field("auto_line");
              const Json* max = c->field("autoline_max");
              const Json* lines = c->field("lines");
              const bool series = automatic && automatic->is_boolean() && automatic->get<bool>();
              // Say count is 24, auto_line is true and autoline_max is 20: have becomes 20 and the
              // rule reports it, even if "lines" holds 30 entries. A fractional number such as
              // 24.0 is not an integer to the JSON library and counts as 0.
              const long have = series ? (max && max->is_number_integer() ? max->get<long>() : 0)
                                       : (lines && lines->is_array() ? long(lines->size()) : 0);
              // The finding names the field that was counted, so the reader is sent to the value
              // that decides the outcome.
              if (have < count)
                out.push_back(on(*c, series ? "autoline_max" : "lines",
                                 "the scene speaks " + std::to_string(count) + " lines, it has " +
                                     std::to_string(have)));
            }
          }};
}

}  // namespace lint

// Targets here give a class name alone, leaving the object empty. Class and field names are plain
// strings that have to equal the scene data letter for letter, odd spellings and mixed capitals
// included; the compiler can't notice a mismatch, so rename them together with the data.
std::vector<lint::rule> underworld_hotspot_rules() {
  using namespace lint;
  // An entry checks one aspect, so a class can appear several times: Int_padlock has five entries,
  // for a flag, a text field, waited lines, clip events and references.
  return {
      // The imp's first look line is replaced once she has introduced herself,
      // and she takes a cookie herself: a removal by the base would take two.
      first_entry_present({"Int_imp"}, "look_dialog"),
      flag_field_is({"Int_imp"}, "remove_combine_item", false, false),
      // The horn's end of use would speak these over Beto's own lines.
      list_empty({"Interactable_beto"}, "end_use_item_dialog",
                 "the horn's end would replace Beto's lines with them"),
      animation_events({"Interactable_beto"}, "beto_anim", {"object_appears"}),
      flag_field_is({"Interactable_pelican"}, "remove_combine_item", true, false),
      animation_events({"Interactable_pelican"}, "pelican_anim",
                       {"continue_cutscene", "object_appears"}),
      flag_field_is({"Int_sewers_water"}, "remove_combine_item", true, false),
      flag_field_is({"Int_lavasea"}, "remove_combine_item", true, false),
      flag_field_is({"Interactable_drum"}, "remove_combine_item", true, false),
      flag_field_is({"interactable_dead_explorer"}, "remove_combine_item", true, false),
      flag_field_is({"Int_padlock"}, "remove_combine_item", true, false),
      text_field_is({"Int_padlock"}, "grab_id", "none", "none"),
      lines_waited_on({"Int_padlock"}, "end_use_item_dialog"),
      animation_events({"Int_padlock"}, "cid_throws_dummy", {"continue_cutscene"}),
      references_set({"Int_padlock"},
                     {"vigo", "foxy", "wal", "mang", "sp_door", "bomb_go", "charge_go", "door",
                      "charge", "cid_throws_dummy", "pathfinder_cid_escapes",
                      "step_cid_walks_detonator", "step_vigo_enters", "step_vigo_walks_cast",
                      "step_romeros_escape", "step_cid_throw_obj"}),
      animation_events({"romero_jail_dialogtree"}, "mang_anim",
                       {"continue_cutscene", "object_appears"}),
      references_set({"romero_jail_dialogtree"},
                     {"mang_anim", "mang_ch", "dead_rat_go", "dead_rat_graf_go", "look_point"}),
      animation_events({"Interactable_drink"}, "drink_anim", {"continue_cutscene"}),
      references_set({"interactable_dead_explorer"},
                     {"dialog_tree", "ghost", "ghost_actor", "step_ghost", "ritual_item_anim",
                      "sp_item_ritual"}),
      flag_field_is({"Interactable_ghost_explorer"}, "can_talk", true, false),
      flag_field_is({"Interactable_ghost_explorer"}, "disapear_when_grabed", false, true),
      lines_waited_on({"Interactable_ghost_explorer"}, "start_use_item_dialog"),
      list_not_empty({"Interactable_ghost_explorer"}, "end_use_item_dialog",
                     "the throw ends with them"),
      references_set({"Interactable_ghost_explorer"},
                     {"ghost_look_go", "ghost_anim", "cid_throws_bone_anim", "dialog_tree"}),
      lines_waited_on({"Interactable_radio"}, "start_use_dialog"),
      references_set({"Interactable_radio"}, {"gillman_body", "music_part", "ambience_music"}),
      lines_at_least({"Cutscene_dark_lair_first_time"}, 24),
      references_set({"Cutscene_dark_lair_first_time"},
                     {"dark", "bookshelft_center", "respawn_point"}),
      references_set({"darkalb_treediag"}, {"chalkboard"}),
      references_set({"door_dialogtree"}, {"alpha_script", "pathfinder_door", "step_door",
                                           "dan_center", "soundSource_volcontrol"}),
      references_set({"tito_dialogtree"}, {"tito", "glass", "sp_glass", "drink_script"}),
      references_set({"Interactable_tito"}, {"tito_anim", "towel_script", "glass"}),
      references_set({"Interactable_dishtowel"}, {"tito_script"}),
      references_set({"Interactable_drum"},
                     {"cat_drum", "manager_pivot", "pan_tito", "manager_anim"}),
      references_set({"Interactable_beto"}, {"beto_anim", "hammer_anim"}),
      references_set({"Interactable_wagon"}, {"wagon_anim", "sewer_entrance"}),
      references_set({"Interactable_cocotree"}, {"coco", "coco_hole"}),
      references_set({"Interactable_lavafall"},
                     {"lavafall_anim", "rat_burn", "entrace_lavafall_cave", "sp_lavafall"}),
      references_set({"Int_lavasea"}, {"rat_burn"}),
      references_set({"Interactable_lavacave_doorswitch"}, {"door_animator", "cave_passage"}),
      references_set({"Interactable_brokenbridge"}, {"bridge_go", "bridge_door", "hole_node"}),
      references_set({"paulo_dialogtree"}, {"glass_sp", "dialog_actor"}),
      references_set({"imp_DialogTree"}, {"sp_coockie", "dialog_actor"}),
      references_set({"merchant_dialogtree"}, {"sp_item"}),
      references_set({"Interactable_buitro"}, {"buitro_animator", "dialog_tree"}),
      references_set({"Interactable_spider_merchant"}, {"spider_anim", "dialog_tree"}),
      references_set({"Int_imp"}, {"imp_anim", "dialog_tree"}),
      references_set({"Interactable_darkalberto"}, {"dark_body_look", "dialog_tree"}),
      references_set({"Interactable_darklair_door"}, {"sp_clean_door"}),
      references_set({"animationscript_turnoff_radio"}, {"radio"}),
      animation_events({"animationscript_turnoff_radio"}, "", {"turnoff_radio"}),
  };
}

// The name is compared exactly, and these targets also name an object, which narrows a rule to one
// placement of a class that others may share.
std::vector<lint::rule> underworld_scene_rules(const std::string& scene) {
  using namespace lint;
  if (scene == "darkalberto_lair")
    return {list_not_empty({"Interactable_object", "chalckboard"}, "look_dialog",
                           "Dark Alberto's tree replaces its first look line")};
  if (scene == "beach")
    return {
        animation_events({"talkable_actor_default_bh", "paulo"}, "body", {"continue_cutscene"})};
  if (scene == "cave_jail")
    return {animation_events({"Game_Character", "vigo"}, "body", {"continue_cutscene"})};
  // A scene without extra rules gets an empty list, not an error, so a renamed scene loses its
  // rules quietly unless the name above changes too.
  return {};
}

}  // namespace game
