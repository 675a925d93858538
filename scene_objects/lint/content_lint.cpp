/*
 * Checks scene documents against a list of rules and gathers the findings. `check_file` reads and
 * hands over to `check_text`, which parses and hands over to `check`; there a scene_file expands
 * the includes and flattens the object tree for the rules to search. A failure to read, parse or
 * expand comes back as findings without a rule name, and no rule runs. The scene_file lives only
 * as long as the call, so a rule must not keep pointers into it.
 */
#include "scene_objects/lint/content_lint.h"

#include <nlohmann/json.hpp>

#include "platform/scene_data/json_text.h"

namespace game::lint {

// Empty parts are left out. A finding on a whole file reads "name: message", while one with an
// object, field and rule reads "name: object 'a/b', field 'steps': message [rule]".
std::string finding::text() const {
  std::string out = file + ": ";
  if (!object.empty()) out += "object '" + object + "'";
  if (!component.empty()) out += ", component '" + component + "'";
  if (!written_in.empty()) out += " (written in " + written_in + ")";
  if (!field.empty()) out += ", field '" + field + "'";
  if (!object.empty()) out += ": ";
  out += message;
  if (!rule.empty()) out += " [" + rule + "]";
  return out;
}

const platform::Json* component_at::field(std::string_view name) const {
  if (!component || !component->is_object()) return nullptr;
  // Fields sit beside "class" in the component's entry.
  return platform::json_member(*component, name);
}

scene_file::scene_file(std::string name, const platform::Json& doc,
                       platform::TemplateSource* templates)
    : name_(std::move(name)) {
  const platform::Json* objects = doc.is_object() ? platform::json_member(doc, "objects") : nullptr;
  if (!objects || !objects->is_array()) {
    shape_error_ = "a scene file is an object with an 'objects' list";
    return;
  }
  expanded_ = templates ? platform::expand_includes(name_, *objects, templates)
                        : platform::objects_as_written(name_, *objects);
  // `expanded_` has to be filled first and left unchanged afterwards, because both flattened lists
  // keep pointers into it.
  walk(expanded_.objects);
}

// An object is added before its children and its children before its next sibling, which gives
// both lists file order.
void scene_file::walk(const std::vector<platform::ExpandedObject>& objects) {
  for (const platform::ExpandedObject& o : objects) {
    objects_.emplace_back(o.path, o.fields.get());
    for (const platform::ExpandedComponent& c : o.components) {
      component_at at;
      at.object_path = o.path;
      at.object = o.fields.get();
      at.component = c.entry.get();
      at.class_name = c.class_name();
      // Left empty for the scene's own components, so that `text` names a template file only when
      // there is one.
      at.written_in = c.file == name_ ? "" : c.file;
      at.expanded = &c;
      components_.push_back(std::move(at));
    }
    walk(o.children);
  }
}

const platform::Json* scene_file::object(std::string_view path) const {
  // When several objects share a path, the first in file order is returned.
  for (const auto& [p, o] : objects_)
    if (p == path) return o;
  return nullptr;
}

std::vector<const component_at*> scene_file::of_class(std::string_view class_name) const {
  std::vector<const component_at*> out;
  for (const component_at& c : components_)
    if (c.class_name == class_name) out.push_back(&c);
  return out;
}

std::string scene_file::resolve(const component_at& c, std::string_view field,
                                std::string_view path) const {
  // The scope is asked for by field, not once for the component, because an include can set some
  // values on a component whose other values come from the template.
  const platform::ExpandedObject* o =
      c.expanded ? expanded_.resolve(c.expanded->scope_of(field), path) : nullptr;
  return o ? o->path : "";
}

std::vector<const component_at*> scene_file::on_object(std::string_view path) const {
  std::vector<const component_at*> out;
  for (const component_at& c : components_)
    if (c.object_path == path) out.push_back(&c);
  return out;
}

content_lint& content_lint::add(rule r) {
  rules_.push_back(std::move(r));
  return *this;
}

content_lint& content_lint::add(std::vector<rule> rs) {
  for (rule& r : rs) rules_.push_back(std::move(r));
  return *this;
}

std::vector<finding> content_lint::check(const std::string& name, const platform::Json& doc) const {
  std::vector<finding> out;
  scene_file file(name, doc, context_.templates.get());
  if (!file.shape_error().empty()) {
    out.push_back({"", name, "", "", "", file.shape_error()});
    return out;
  }
  // A file that the loader refuses holds nothing to check the rules on.
  if (!file.refusals().empty()) {
    // `text` puts the file's name in front of each finding, so a message that already begins with
    // it is shortened: "a.json: bad include" becomes "bad include". A message that begins
    // otherwise is kept whole.
    const std::string own = name + ": ";
    for (const std::string& e : file.refusals())
      out.push_back({"", name, "", "", "", e.rfind(own, 0) == 0 ? e.substr(own.size()) : e});
    return out;
  }
  for (const rule& r : rules_) {
    // Marks where this rule's findings begin. If there were 3 before and 5 after, entries 3 and 4
    // get the rule's name and the file's, unless the rule filled those in itself. Rules must
    // therefore only append to the list.
    std::size_t before = out.size();
    r.check(file, context_, out);
    for (std::size_t i = before; i < out.size(); ++i) {
      if (out[i].rule.empty()) out[i].rule = r.name;
      if (out[i].file.empty()) out[i].file = name;
    }
  }
  return out;
}

std::vector<finding> content_lint::check_text(const std::string& name,
                                              std::string_view text) const {
  platform::Json doc;
  // An empty error string means success; anything else becomes the only finding.
  if (std::string err = platform::parse_json_text(text, doc); !err.empty())
    return {{"", name, "", "", "", err}};
  return check(name, doc);
}

std::vector<finding> content_lint::check_file(const std::filesystem::path& path,
                                              const std::string& name) const {
  std::string text;
  if (std::string err = platform::read_text_file(path, text); !err.empty())
    return {{"", name, "", "", "", err}};
  return check_text(name, text);
}

}  // namespace game::lint
