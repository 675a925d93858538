/*
 * Checks scene and template documents and builds the accepted ones into runs. The three entry
 * points form a chain, from file to text to JSON, and end in a trial build whose errors decide
 * whether a SceneData is made at all. An accepted one keeps its objects as shared constant JSON
 * together with the templates found during the check, and every later build reads from these.
 * Registration wraps such a build in a callback that the run's scene registry can call.
 */
#include "platform/scene_data/scene_data.h"

#include <nlohmann/json.hpp>

#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/scene_data/json_text.h"
#include "platform/scene_data/object_builder.h"
#include "platform/scene_data/operation_list_button.h"

namespace platform {

// Adding a path again replaces the template held for it.
void TemplateSet::add(std::string path, std::shared_ptr<const SceneData> data) {
  templates_.insert_or_assign(std::move(path), std::move(data));
}

std::shared_ptr<const SceneData> TemplateSet::find_template(std::string_view path,
                                                            std::string& why) {
  auto it = templates_.find(path);
  if (it != templates_.end()) return it->second;
  why = "unknown template " + quote(path);
  return nullptr;
}

namespace {

struct Checked {
  std::shared_ptr<TemplateSet> included;
  std::size_t objects = 0;
  int levels = 0;
};

// Builds into a scratch run and drops it; no hook of any component runs there.
bool check_in_scratch_run(const std::string& name, const Json& objects,
                          std::vector<std::string>& errors, Run* checker, TemplateSource* templates,
                          Checked& out) {
  // The caller's list may already hold messages about other files, so success means that it has
  // not grown, not that it is empty.
  std::size_t before = errors.size();
  std::unique_ptr<Run> own;
  if (!checker) {
    own = std::make_unique<Run>();
    checker = own.get();
  }
  Run& scratch = *checker;
  {
    Run::BuildScope scope(scratch);
    ObjectBuilder builder(scratch, name, errors, templates);
    std::vector<Object*> roots = builder.build(objects, nullptr);
    // Loops are searched only after a faultless build, since the search follows receivers that a
    // failed reference would leave empty.
    if (errors.size() == before)
      for (const std::string& loop : OperationListButton::click_loops(roots))
        errors.push_back(name + ": " + loop);
    // Taken out here because the builder ends with this block.
    out.included = builder.included();
    out.objects = builder.objects_built();
    out.levels = builder.levels_built();
    // Marked for destruction before the scope closes, so that none gets its hooks.
    for (Object* root : roots) root->destroy();
  }
  return errors.size() == before;
}

}  // namespace

std::shared_ptr<const SceneData> SceneData::parse_text(std::string name, std::string_view text,
                                                       Kind kind, std::vector<std::string>& errors,
                                                       Run* checker, TemplateSource* templates) {
  Json doc;
  std::string err = parse_json_text(text, doc);
  if (!err.empty()) {
    errors.push_back(name + ": " + err);
    return nullptr;
  }
  return parse_json(std::move(name), std::move(doc), kind, errors, checker, templates);
}

std::shared_ptr<const SceneData> SceneData::parse_json(std::string name, Json doc, Kind kind,
                                                       std::vector<std::string>& errors,
                                                       Run* checker, TemplateSource* templates) {
  // Documents handed in directly also pass through here, so the depth limit holds whichever entry
  // point was used.
  if (json_deeper_than(doc, json_max_depth)) {
    errors.push_back(name + ": lists and objects nested deeper than " +
                     std::to_string(json_max_depth) + " levels");
    return nullptr;
  }
  if (!doc.is_object()) {
    errors.push_back(name + ": expected a JSON object with 'objects', got " +
                     std::string(doc.type_name()));
    return nullptr;
  }
  const char* expected_kind = kind == Kind::scene ? "scene" : "template";
  // "kind" may be left out, but when present it must match what the caller asked for. Any other
  // key besides "objects" refuses the file.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() == "objects") continue;
    if (it.key() == "kind") {
      if (!it->is_string() || it->get_ref<const std::string&>() != expected_kind) {
        errors.push_back(name + ": 'kind' must be \"" + expected_kind + "\"");
        return nullptr;
      }
      continue;
    }
    errors.push_back(name + ": unknown field " + quote(it.key()));
    return nullptr;
  }
  auto objects = doc.find("objects");
  if (objects == doc.end() || !objects->is_array()) {
    errors.push_back(name + ": 'objects' must be a list of objects");
    return nullptr;
  }
  // Exactly one, because the root name is read from the first entry and a registered template
  // hands back a single object.
  if (kind == Kind::template_tree && objects->size() != 1) {
    errors.push_back(name + ": a template has exactly one top-level object, found " +
                     std::to_string(objects->size()));
    return nullptr;
  }
  Checked checked;
  if (!check_in_scratch_run(name, *objects, errors, checker, templates, checked)) return nullptr;
  // The constructor is private, so make_shared cannot reach it.
  auto data = std::shared_ptr<SceneData>(new SceneData());
  data->name_ = std::move(name);
  data->kind_ = kind;
  data->object_count_ = checked.objects;
  data->levels_ = checked.levels;
  data->includes_ = std::move(checked.included);
  // Must come before the move below, which empties the document's list. Reading the name as a
  // string relies on the check having passed.
  if (kind == Kind::template_tree) data->root_name_ = (*objects)[0]["name"].get<std::string>();
  data->objects_ = std::make_shared<const Json>(std::move(*objects));
  return data;
}

std::shared_ptr<const SceneData> SceneData::read_file(const std::filesystem::path& path,
                                                      std::string name, Kind kind,
                                                      std::vector<std::string>& errors,
                                                      Run* checker, TemplateSource* templates) {
  std::string text;
  std::string err = read_text_file(path, text);
  if (!err.empty()) {
    errors.push_back(name + ": " + err);
    return nullptr;
  }
  return parse_text(std::move(name), text, kind, errors, checker, templates);
}

// Returns an empty list when anything fails; the reasons go to the run's log, not to the caller.
std::vector<Object*> SceneData::build(Run& run, Object* parent) const {
  std::vector<std::string> errors;
  std::vector<Object*> roots;
  {
    Run::BuildScope scope(run);
    // Includes are looked up in the set kept from the check, so a build uses the very templates
    // that were checked, even if the original source has since changed.
    ObjectBuilder builder(run, name_, errors, includes_.get());
    roots = builder.build(*objects_, parent);
    // The same data passed its check, so this cannot happen unless the class
    // registry changed in between; still, nothing faulty stays in the scene.
    if (!errors.empty()) {
      // Destroyed while the build scope is still open, as in the check, so that the hooks waiting
      // for its close do not reach a faulty tree.
      for (Object* root : roots) root->destroy();
      roots.clear();
    }
  }
  for (const std::string& e : errors) run.log().error(e);
  return roots;
}

void SceneData::register_scene(Run& run, std::string scene_name) const {
  // The callback shares ownership, so the data lives as long as the registration even if the
  // caller lets go of it. This needs an instance already held by a shared pointer, which
  // parse_json provides.
  auto self = shared_from_this();
  run.scenes().register_scene(std::move(scene_name), [self](Run& r) { self->build(r); });
}

void SceneData::register_template(Run& run, std::string path) const {
  auto self = shared_from_this();
  run.scenes().register_template(std::move(path), [self](Run& r, Object* parent) -> Object* {
    auto roots = self->build(r, parent);
    // A failed build gives null; otherwise the single root allowed by the template check is
    // returned.
    return roots.empty() ? nullptr : roots.front();
  });
}

}  // namespace platform
