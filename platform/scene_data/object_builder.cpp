#include "platform/scene_data/object_builder.h"

#include <nlohmann/json.hpp>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace platform {

namespace {

std::string in_quotes(const std::string& s) {
  return "'" + s + "'";
}

bool known_object_key(const std::string& key) {
  static const char* const keys[] = {"name",     "tag",   "layer",      "active",   "position",
                                     "rotation", "scale", "persistent", "children", "components"};
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

std::string read_layer(int& out, const Json& v) {
  if (v.is_string()) {
    int layer = layer_from_name(v.get_ref<const std::string&>());
    if (layer < 0) return "unknown layer '" + v.get<std::string>() + "'";
    out = layer;
    return {};
  }
  int n = 0;
  if (v.is_number() && read_int(n, v).empty()) {
    if (n < 0 || n > 31) return "layer number out of range 0..31";
    out = n;
    return {};
  }
  return "expected a layer name, got " + std::string(v.type_name());
}

}  // namespace

ObjectBuilder::ObjectBuilder(Run& run, std::string file, std::vector<std::string>& errors)
    : run_(run), file_(std::move(file)), errors_(errors) {}

void ObjectBuilder::fail(const std::string& where, const std::string& message) {
  if (errors_.size() > max_errors) return;
  if (errors_.size() == max_errors) {
    errors_.push_back(file_ + ": more errors follow; fix these first");
    return;
  }
  errors_.push_back(file_ + ": " + where + message);
}

Object* ObjectBuilder::find_object(std::string_view path) {
  std::string key(path);
  if (ambiguous_.contains(key)) {
    ambiguous_path_ = key;
    return nullptr;
  }
  auto it = by_path_.find(key);
  return it == by_path_.end() ? nullptr : it->second;
}

void ObjectBuilder::defer(std::function<std::string()> resolve) {
  deferred_.push_back({std::move(resolve), field_where()});
}

std::string ObjectBuilder::field_where() const {
  if (!path_ || !class_ || !field_) return {};
  return "object " + in_quotes(*path_) + ", component " + in_quotes(*class_) + ", field " +
         in_quotes(*field_) + ": ";
}

std::vector<Object*> ObjectBuilder::build(const Json& objects, Object* parent) {
  std::vector<Object*> roots;
  if (!objects.is_array()) {
    fail("", "'objects' must be a list, got " + std::string(objects.type_name()));
    return roots;
  }
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (Object* o = object(objects[i], parent, "", i, 0, false)) roots.push_back(o);
  // Every object exists now. A resolve may defer again, so walk by index.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    ambiguous_path_.clear();
    std::string err = deferred_[i].resolve();
    if (err.empty()) continue;
    if (!ambiguous_path_.empty())
      err = "reference " + in_quotes(ambiguous_path_) +
            " is ambiguous: more than one object has that path (rename the siblings)";
    fail(deferred_[i].where, err);
  }
  deferred_.clear();
  return roots;
}

Object* ObjectBuilder::object(const Json& v, Object* parent, const std::string& parent_path,
                              std::size_t index, int depth, bool parent_ambiguous) {
  auto slot_name = [&] {
    return (parent_path.empty() ? "" : parent_path + "/") + "[" + std::to_string(index) + "]";
  };
  if (!v.is_object()) {
    std::string slot = slot_name();
    fail("object " + in_quotes(slot) + ": ",
         "expected an object, got " + std::string(v.type_name()));
    return nullptr;
  }
  auto name_it = v.find("name");
  if (name_it == v.end() || !name_it->is_string() ||
      name_it->get_ref<const std::string&>().empty()) {
    fail("object " + in_quotes(slot_name()) + ": ", "'name' must be a non-empty text");
    return nullptr;
  }
  const std::string& name = name_it->get_ref<const std::string&>();
  if (name.find('/') != std::string::npos) {
    fail("object " + in_quotes(slot_name()) + ": ",
         "name " + in_quotes(name) + " must not contain '/'");
    return nullptr;
  }
  if (depth >= max_depth) {
    fail("object " + in_quotes(slot_name()) + ": ",
         "objects nested deeper than " + std::to_string(max_depth) + " levels");
    return nullptr;
  }
  std::string path = parent_path.empty() ? name : parent_path + "/" + name;
  bool ambiguous = parent_ambiguous || by_path_.contains(path) || ambiguous_.contains(path);
  if (ambiguous) {
    by_path_.erase(path);
    ambiguous_.insert(path);
  }

  Object* o = run_.create_object(name, parent);
  if (!ambiguous) by_path_.emplace(path, o);

  const bool top_level = depth == 0;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (key == "name" || key == "children" || key == "components") continue;
    object_field(*o, path, key, it.value(), top_level);
  }
  if (auto comps = v.find("components"); comps != v.end()) {
    if (!comps->is_array()) {
      fail("object " + in_quotes(path) + ", field 'components': ",
           "expected a list, got " + std::string(comps->type_name()));
    } else {
      for (std::size_t i = 0; i < comps->size(); ++i) component(*o, path, (*comps)[i], i);
    }
  }
  if (auto kids = v.find("children"); kids != v.end()) {
    if (!kids->is_array()) {
      fail("object " + in_quotes(path) + ", field 'children': ",
           "expected a list, got " + std::string(kids->type_name()));
    } else {
      for (std::size_t i = 0; i < kids->size(); ++i)
        object((*kids)[i], o, path, i, depth + 1, ambiguous);
    }
  }
  return o;
}

void ObjectBuilder::object_field(Object& o, const std::string& path, const std::string& key,
                                 const Json& v, bool top_level) {
  if (!known_object_key(key)) {
    fail("object " + in_quotes(path) + ": ", "unknown field " + in_quotes(key));
    return;
  }
  std::string err;
  if (key == "tag") {
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
      err = "expected a non-empty text, got " + std::string(v.type_name());
    else
      o.set_tag(v.get<std::string>());
  } else if (key == "layer") {
    int layer = 0;
    err = read_layer(layer, v);
    if (err.empty()) o.set_layer(layer);
  } else if (key == "active") {
    bool active = true;
    err = read_bool(active, v);
    if (err.empty()) o.set_active(active);
  } else if (key == "position") {
    Vec3 p;
    err = read_vec3(p, v);
    if (err.empty()) o.set_local_position(p);
  } else if (key == "rotation") {
    float r = 0;
    err = read_float(r, v);
    if (err.empty()) o.set_local_rotation(r);
  } else if (key == "scale") {
    Vec3 s{1, 1, 1};
    if (v.is_array() && v.size() == 2) {  // a 2D scale keeps z at 1
      Vec2 s2;
      err = read_vec2(s2, v);
      s = {s2.x, s2.y, 1};
    } else {
      err = read_vec3(s, v);
    }
    if (err.empty()) o.set_local_scale(s);
  } else if (key == "persistent") {
    bool persistent = false;
    err = read_bool(persistent, v);
    if (err.empty() && persistent && !top_level)
      err = "only a top-level object can be persistent";
    else if (err.empty())
      o.set_persistent(persistent);
  }
  if (!err.empty()) fail("object " + in_quotes(path) + ", field " + in_quotes(key) + ": ", err);
}

void ObjectBuilder::component(Object& o, const std::string& path, const Json& v,
                              std::size_t index) {
  auto slot = [&] {
    return "object " + in_quotes(path) + ", component [" + std::to_string(index) + "]: ";
  };
  if (!v.is_object()) {
    fail(slot(), "expected an object, got " + std::string(v.type_name()));
    return;
  }
  auto cls = v.find("class");
  if (cls == v.end() || !cls->is_string()) {
    fail(slot(), "'class' must be a text naming a component class");
    return;
  }
  const std::string& class_name = cls->get_ref<const std::string&>();
  auto where = [&] { return "object " + in_quotes(path) + ", component " + in_quotes(class_name); };
  const ClassInfo* info = ClassRegistry::instance().find(class_name);
  if (!info) {
    fail(where() + ": ", "unknown class " + in_quotes(class_name));
    return;
  }
  if (!info->create) {
    fail(where() + ": ", "class " + in_quotes(class_name) + " is abstract and cannot be created");
    return;
  }
  Component* c = o.add_component(*info);
  path_ = &path;
  class_ = &class_name;
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (key == "class") continue;
    field_ = &key;
    if (key == "enabled") {
      bool enabled = true;
      std::string err = read_bool(enabled, it.value());
      if (err.empty())
        c->set_enabled(enabled);
      else
        fail(field_where(), err);
      continue;
    }
    const FieldOf<Component>* field = info->find_field(key);
    if (!field) {
      fail(field_where(), "unknown field of " + class_name);
      continue;
    }
    std::string err = field->set(*c, it.value(), *this);
    if (!err.empty()) fail(field_where(), err);
  }
  path_ = class_ = field_ = nullptr;
}

}  // namespace platform
