/*
 * Builds the list of checks for the scenes of this ending. Each rule defined here is a name plus a
 * function that goes through the components of one class and adds a finding for one that fails;
 * chapter_end_rules puts these together with general rules from lint. The functions get the scene
 * file as const, so they report and change nothing in it.
 */
#include "story_cutscenes/chapter_end/chapter_end_lint_rules.h"

#include <nlohmann/json.hpp>

#include "platform/scene_data/scene_data.h"
#include "scene_objects/lint/general_rules.h"

namespace game {

lint::rule relay_on(lint::target where, std::string field, std::string relay_class) {
  // The arguments are captured by value because the rule runs after this call has returned.
  return {"relay_on",
          [where, field, relay_class](const lint::scene_file& file, const lint::context&,
                                      std::vector<lint::finding>& out) {
            for (const lint::component_at* c : file.of_class(where.class_name)) {
              // An empty object in the target means every component of the class is checked; a
              // filled one narrows the check to that path.
              if (!where.object.empty() && c->object_path != where.object) continue;
              const platform::Json* v = c->field(field);
              const std::string path = v && v->is_string() ? v->get<std::string>() : "";
              // One component of the relay class is enough, whatever else the object carries. A
              // field that is absent or not text is looked up as an empty path.
              bool relayed = false;
              for (const lint::component_at* on : file.on_object(path))
                relayed = relayed || on->class_name == relay_class;
              if (!relayed)
                out.push_back({"", "", c->object_path, c->class_name, field,
                               "the sequence waits for '" + path +
                                   "' to continue it, which has no " + relay_class});
            }
          }};
}

// The loader's template is a resource path, not an object of the scene: it
// must be set and, where the lint knows the templates, name one.
lint::rule loader_template_known() {
  return {"loader_template_known", [](const lint::scene_file& file, const lint::context& ctx,
                                      std::vector<lint::finding>& out) {
            for (const lint::component_at* c : file.of_class("ch2_end_loader")) {
              const platform::Json* v = c->field("template_path");
              const std::string path = v && v->is_string() ? v->get<std::string>() : "";
              std::string why;
              // The empty path is caught first, so only a real name reaches find_template, which
              // gets `why` for the reason that ends the finding.
              if (path.empty())
                out.push_back({"", "", c->object_path, c->class_name, "template_path",
                               "no template is named, so nothing is loaded"});
              else if (ctx.templates && !ctx.templates->find_template(path, why))
                out.push_back({"", "", c->object_path, c->class_name, "template_path",
                               "the template '" + path + "' is not in the content: " + why});
            }
          }};
}

std::vector<lint::rule> chapter_end_rules() {
  const std::string relay = "animation_continue_current_cutscene";
  std::vector<lint::rule> rules;
  // Each of the three fields gets a pair of rules, one for the relay component and one for the
  // continue_cutscene event, so this loop adds six.
  for (const char* field : {"portal_romeros_anim", "portal_vigo", "credits"}) {
    rules.push_back(relay_on({"ch2_end_bedroom"}, field, relay));
    rules.push_back(lint::animation_events({"ch2_end_bedroom"}, field, {"continue_cutscene"}));
  }
  rules.push_back(lint::references_set(
      {"ch2_end_bedroom"}, {"step", "portal_romeros_anim", "portal_vigo", "thunder_anim",
                            "cam_window", "cam_door", "dan", "credits"}));
  rules.push_back(lint::references_set({"ch2_end_hall"}, {"step_exit", "step1", "step_midwalk", "f",
                                                          "m", "w", "cam_prop", "pathfinder"}));
  rules.push_back(lint::references_set({"ch2_end_front_castle"}, {"step_exit", "step_start"}));
  rules.push_back(lint::references_set(
      {"ch2_end_tabern_front"},
      {"step_exit_rom", "step_exit_cid", "were_go", "step1", "step2", "step3"}));
  rules.push_back(lint::references_set({"ch2_end_graveyard"}, {"step_exit", "vm_monster"}));
  rules.push_back(loader_template_known());
  return rules;
}

}  // namespace game
