#include "scene_objects/lint/content_lint.h"

#include <nlohmann/json.hpp>

#include "platform/scene_data/json_text.h"

namespace game::lint {

std::string finding::text() const {
  std::string out = file + ": ";
  if (!object.empty()) out += "object '" + object + "'";
  if (!component.empty()) out += ", component '" + component + "'";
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

scene_file::scene_file(std::string name, const platform::Json& doc) : name_(std::move(name)) {
  const platform::Json* objects = doc.is_object() ? platform::json_member(doc, "objects") : nullptr;
  if (!objects || !objects->is_array()) {
    shape_error_ = "a scene file is an object with an 'objects' list";
    return;
  }
  walk(*objects, "");
}

void scene_file::walk(const platform::Json& objects, const std::string& parent) {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const platform::Json& o = objects[i];
    if (!o.is_object()) continue;  // the loader refuses it with its own message
    const platform::Json* name = platform::json_member(o, "name");
    std::string own =
        name && name->is_string() ? name->get<std::string>() : "[" + std::to_string(i) + "]";
    std::string path = parent.empty() ? own : parent + "/" + own;
    objects_.emplace_back(path, &o);
    if (const platform::Json* comps = platform::json_member(o, "components");
        comps && comps->is_array()) {
      for (const platform::Json& c : *comps) {
        const platform::Json* cls = c.is_object() ? platform::json_member(c, "class") : nullptr;
        component_at at;
        at.object_path = path;
        at.object = &o;
        at.component = &c;
        at.class_name = cls && cls->is_string() ? cls->get<std::string>() : "";
        components_.push_back(std::move(at));
      }
    }
    if (const platform::Json* kids = platform::json_member(o, "children"); kids && kids->is_array())
      walk(*kids, path);
  }
}

const platform::Json* scene_file::object(std::string_view path) const {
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
  scene_file file(name, doc);
  if (!file.shape_error().empty()) {
    out.push_back({"", name, "", "", "", file.shape_error()});
    return out;
  }
  for (const rule& r : rules_) {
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
