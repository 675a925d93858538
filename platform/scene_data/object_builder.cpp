#include "platform/scene_data/object_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/resource_path.h"
#include "platform/core/run.h"
#include "platform/scene_data/scene_data.h"

namespace platform {

namespace {

bool is_one_of(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

// What an include's values may set on an object of the template.
bool is_value_key(const std::string& key) {
  return is_one_of(key, {"tag", "layer", "active", "position", "rotation", "scale"});
}

bool known_object_key(const std::string& key) {
  return is_value_key(key) || is_one_of(key, {"name", "persistent", "children", "components"});
}

bool known_include_key(const std::string& key) {
  return known_object_key(key) || is_one_of(key, {"include", "values"});
}

std::string read_layer(int& out, const Json& v) {
  if (v.is_string()) {
    int layer = layer_from_name(v.get_ref<const std::string&>());
    if (layer < 0) return "unknown layer " + quote(v.get_ref<const std::string&>());
    out = layer;
    return {};
  }
  if (v.is_number()) {
    int n = 0;
    std::string err = read_int(n, v);
    if (err.empty() && n >= 0 && n <= 31) {
      out = n;
      return {};
    }
    if (err.empty() || err == "integer out of range") return "layer number out of range 0..31";
  }
  return "expected a layer name, got " + std::string(v.type_name());
}

// "Class" (index -1) or "Class[2]".
bool split_component_key(const std::string& key, std::string& cls, int& index) {
  index = -1;
  std::size_t open = key.find('[');
  if (open == std::string::npos) {
    cls = key;
    return !cls.empty();
  }
  if (open == 0 || key.back() != ']' || key.size() - open < 3 || key.size() - open > 11)
    return false;
  long long n = 0;
  for (std::size_t i = open + 1; i + 1 < key.size(); ++i) {
    if (key[i] < '0' || key[i] > '9') return false;
    n = n * 10 + (key[i] - '0');
  }
  if (n > 1'000'000) return false;
  cls = key.substr(0, open);
  index = static_cast<int>(n);
  return true;
}

std::vector<std::string_view> split_path(std::string_view path) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    std::size_t slash = path.find('/', start);
    out.push_back(path.substr(start, slash == std::string_view::npos ? slash : slash - start));
    if (slash == std::string_view::npos) return out;
    start = slash + 1;
  }
}

}  // namespace

ObjectBuilder::ObjectBuilder(Run& run, std::string file, std::vector<std::string>& errors,
                             TemplateSource* templates)
    : run_(run),
      file_(std::move(file)),
      errors_(errors),
      templates_(templates),
      totals_(std::make_shared<Totals>()),
      included_(std::make_shared<TemplateSet>()) {}

ObjectBuilder::ObjectBuilder(ObjectBuilder& outer, std::string file, TemplateSource* templates)
    : run_(outer.run_),
      file_(std::move(file)),
      errors_(outer.errors_),
      templates_(templates),
      totals_(outer.totals_),
      included_(std::make_shared<TemplateSet>()) {}

ObjectBuilder::~ObjectBuilder() = default;

void ObjectBuilder::fail(const std::string& where, const std::string& message) {
  if (errors_.size() > max_errors) return;
  if (errors_.size() == max_errors) {
    errors_.push_back(file_ + ": more errors follow; fix these first");
    return;
  }
  errors_.push_back(file_ + ": " + where + message);
}

std::string ObjectBuilder::path_in_file(const Object* o) const {
  std::vector<const std::string*> names;
  for (const Object* p = o; p && p != base_parent_; p = p->parent()) names.push_back(&p->name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

std::string ObjectBuilder::where_text(const Where& w) const {
  if (!w.component || !w.field) return {};
  std::string s = w.prefix   ? *w.prefix
                  : w.object ? "object " + quote(path_in_file(w.object)) + ", "
                             : std::string();
  return s + "component " + quote(*w.component) + ", field " + quote(*w.field) + ": ";
}

Object* ObjectBuilder::child_named(const Object* parent, std::string_view name, bool& ambiguous) {
  auto it = index_.find(parent);
  if (it == index_.end()) {
    auto& names = index_[parent];
    for (Object* child : parent ? parent->children() : roots_) {
      auto [at, added] = names.emplace(child->name(), child);
      if (!added) at->second = nullptr;  // two siblings share the name
    }
    it = index_.find(parent);
  }
  auto found = it->second.find(name);
  if (found == it->second.end()) return nullptr;
  if (!found->second) ambiguous = true;
  return found->second;
}

Object* ObjectBuilder::find_object(std::string_view path) {
  if (path.empty()) return nullptr;
  Object* at = nullptr;
  for (std::string_view name : split_path(path)) {
    if (name.empty()) return nullptr;
    bool ambiguous = false;
    at = child_named(at, name, ambiguous);
    if (ambiguous) ambiguous_path_ = std::string(path);
    if (!at) return nullptr;
  }
  return at;
}

void ObjectBuilder::defer(std::function<std::string()> resolve) {
  deferred_.push_back({std::move(resolve), current_});
}

std::vector<Object*> ObjectBuilder::build(const Json& objects, Object* parent) {
  // Counted before anything is built, so that a file whose includes multiply costs
  // nothing but the count. A template's own count holds what it includes.
  std::size_t included = 0;
  std::vector<const Json*> lists{&objects};
  while (!lists.empty() && included <= max_included_objects) {
    const Json& list = *lists.back();
    lists.pop_back();
    if (!list.is_array()) continue;
    for (const Json& entry : list) {
      if (!entry.is_object()) continue;
      auto path = entry.find("include");
      std::string why;
      if (path != entry.end() && path->is_string() && templates_)
        if (auto t = templates_->find_template(path->get_ref<const std::string&>(), why))
          included += t->object_count();
      if (auto kids = entry.find("children"); kids != entry.end()) lists.push_back(&*kids);
    }
  }
  if (included > max_included_objects) {
    fail("", "the templates it includes would make more than " +
                 std::to_string(max_included_objects) + " objects");
    return {};
  }
  return build_at(objects, parent, 0);
}

std::vector<Object*> ObjectBuilder::build_at(const Json& objects, Object* parent, int depth) {
  base_parent_ = parent;
  if (!objects.is_array()) {
    fail("", "'objects' must be a list, got " + std::string(objects.type_name()));
    return roots_;
  }
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (Object* o = object(objects[i], parent, i, depth)) roots_.push_back(o);
  // Every object exists now. A resolve may defer again, so walk by index.
  for (std::size_t i = 0; i < deferred_.size(); ++i) {
    ambiguous_path_.clear();
    std::string err = deferred_[i].resolve();
    if (err.empty()) continue;
    if (!ambiguous_path_.empty())
      err = "reference " + quote(ambiguous_path_) +
            " is ambiguous: more than one object has that path (rename the siblings)";
    fail(where_text(deferred_[i].where), err);
  }
  deferred_.clear();
  return roots_;
}

Object* ObjectBuilder::create(const std::string& name, Object* parent, int depth) {
  ++totals_->objects;
  totals_->levels = std::max(totals_->levels, depth + 1);
  return run_.create_object(name, parent);
}

Object* ObjectBuilder::object(const Json& v, Object* parent, std::size_t index, int depth) {
  const bool is_include = v.is_object() && v.contains("include");
  auto slot = [&] {
    std::string at = path_in_file(parent);
    return std::string(is_include ? "include " : "object ") +
           quote((at.empty() ? "" : at + "/") + "[" + std::to_string(index) + "]") + ": ";
  };
  if (!v.is_object()) {
    fail(slot(), "expected an object, got " + std::string(v.type_name()));
    return nullptr;
  }
  auto name_it = v.find("name");
  if (name_it == v.end() || !name_it->is_string() ||
      name_it->get_ref<const std::string&>().empty()) {
    fail(slot(), "'name' must be a non-empty text");
    return nullptr;
  }
  const std::string& name = name_it->get_ref<const std::string&>();
  if (name.find('/') != std::string::npos) {
    fail(slot(), "name " + quote(name) + " must not contain '/'");
    return nullptr;
  }
  if (depth >= max_depth) {
    fail(slot(), "objects nested deeper than " + std::to_string(max_depth) + " levels");
    return nullptr;
  }
  if (is_include) return include(v, parent, index, depth);

  Object* o = create(name, parent, depth);
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    if (key == "name" || key == "children" || key == "components") continue;
    if (!known_object_key(key)) {
      fail("object " + quote(path_in_file(o)) + ": ", "unknown field " + quote(key));
      continue;
    }
    object_field(*o, {}, key, it.value(), depth == 0);
  }
  members(*o, v, depth, 0);
  return o;
}

Object* ObjectBuilder::include(const Json& v, Object* parent, std::size_t, int depth) {
  const std::string& name = v.find("name")->get_ref<const std::string&>();
  std::string at = path_in_file(parent);
  const std::string where = "include " + quote(at.empty() ? name : at + "/" + name) + ": ";
  const Json& path_json = *v.find("include");
  if (!path_json.is_string() || path_json.get_ref<const std::string&>().empty()) {
    fail(where, "'include' must be the resource path of a template, got " +
                    std::string(path_json.type_name()));
    return nullptr;
  }
  const std::string& path = path_json.get_ref<const std::string&>();
  if (!is_safe_resource_path(path)) {
    fail(where,
         "resource path " + quote(path) + " must be relative to the resources root, without '..'");
    return nullptr;
  }
  bool known = true;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (known_include_key(it.key())) continue;
    fail(where, "unknown field " + quote(it.key()));
    known = false;
  }
  if (!known) return nullptr;

  std::string why;
  std::shared_ptr<const SceneData> t = templates_ ? templates_->find_template(path, why) : nullptr;
  if (!t) {
    fail(where, why.empty() ? "unknown template " + quote(path) : why);
    return nullptr;
  }
  if (depth + t->levels() > max_depth) {
    fail(where, "template " + quote(path) + " nests its objects " + std::to_string(t->levels()) +
                    " levels deep, which here goes deeper than " + std::to_string(max_depth) +
                    " levels");
    return nullptr;
  }
  included_->add(path, t);

  Object* root = nullptr;
  {
    // The template's own references resolve inside the instance, in the template's paths.
    ObjectBuilder inner(*this, t->name(), t->includes_.get());
    std::vector<Object*> made = inner.build_at(t->objects(), parent, depth);
    if (made.size() == 1) {
      root = made.front();
    } else {
      for (Object* o : made) o->destroy();
      fail(where, "template " + quote(path) + " did not build");
      return nullptr;
    }
  }
  root->set_name(name);
  for (auto it = v.begin(); it != v.end(); ++it)
    if (is_value_key(it.key()) || it.key() == "persistent")
      object_field(*root, {}, it.key(), it.value(), depth == 0);
  if (auto vals = v.find("values"); vals != v.end()) values(*root, *t, path, *vals);
  // What the entry adds comes after the template's own, and values never see it.
  members(*root, v, depth, static_cast<std::size_t>(root->child_count()));
  index_.erase(root);
  return root;
}

void ObjectBuilder::members(Object& o, const Json& v, int depth, std::size_t first_child) {
  if (auto comps = v.find("components"); comps != v.end()) {
    if (!comps->is_array()) {
      fail("object " + quote(path_in_file(&o)) + ", field 'components': ",
           "expected a list, got " + std::string(comps->type_name()));
    } else {
      for (std::size_t i = 0; i < comps->size(); ++i) component(o, (*comps)[i], i);
    }
  }
  if (auto kids = v.find("children"); kids != v.end()) {
    if (!kids->is_array()) {
      fail("object " + quote(path_in_file(&o)) + ", field 'children': ",
           "expected a list, got " + std::string(kids->type_name()));
    } else {
      for (std::size_t i = 0; i < kids->size(); ++i)
        object((*kids)[i], &o, first_child + i, depth + 1);
    }
  }
}

void ObjectBuilder::object_field(Object& o, const std::string& where, const std::string& key,
                                 const Json& v, bool top_level) {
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
  if (!err.empty())
    fail((where.empty() ? "object " + quote(path_in_file(&o)) : where) + ", field " + quote(key) +
             ": ",
         err);
}

void ObjectBuilder::set_field(Component& c, const ClassInfo& info, const std::string& key,
                              const Json& v) {
  if (key == "enabled") {
    bool enabled = true;
    std::string err = read_bool(enabled, v);
    if (err.empty())
      c.set_enabled(enabled);
    else
      fail(where_text(current_), err);
    return;
  }
  const FieldOf<Component>* field = info.find_field(key);
  if (!field) {
    fail(where_text(current_), "unknown field of " + info.name);
    return;
  }
  std::string err = field->set(c, v, *this);
  if (!err.empty()) fail(where_text(current_), err);
}

void ObjectBuilder::component(Object& o, const Json& v, std::size_t index) {
  auto slot = [&] {
    return "object " + quote(path_in_file(&o)) + ", component [" + std::to_string(index) + "]: ";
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
  auto where = [&] {
    return "object " + quote(path_in_file(&o)) + ", component " + quote(class_name) + ": ";
  };
  const ClassInfo* info = ClassRegistry::instance().find(class_name);
  if (!info) {
    fail(where(), "unknown class " + quote(class_name));
    return;
  }
  if (!info->create) {
    fail(where(), "class " + quote(class_name) + " is abstract and cannot be created");
    return;
  }
  Component* c = o.add_component(*info);
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it.key() == "class") continue;
    current_ = {&o, nullptr, &class_name, &it.key()};
    set_field(*c, *info, it.key(), it.value());
  }
  current_ = {};
  for (const ClassInfo* at = info; at; at = at->base)
    for (const auto& [field, why] : at->required) {
      auto value = v.find(field);
      const bool none = value == v.end() || value->is_null() ||
                        (value->is_string() && value->get_ref<const std::string&>().empty());
      if (none)
        fail("object " + quote(path_in_file(&o)) + ", component " + quote(class_name) + ", field " +
                 quote(field) + ": ",
             "must be set: " + why);
    }
}

void ObjectBuilder::values(Object& root, const SceneData& t, const std::string& template_path,
                           const Json& v) {
  const std::string instance =
      "include " + quote(path_in_file(&root)) + " of " + quote(template_path);
  if (!v.is_object()) {
    fail(instance + ", field 'values': ",
         "expected an object keyed by paths of objects in the template, got " +
             std::string(v.type_name()));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string where = instance + ", object " + quote(key);
    // Paths of the template as its own file writes them: from its root's name.
    std::vector<std::string_view> names = split_path(key);
    Object* o = names.front() == t.root_name() ? &root : nullptr;
    bool ambiguous = false;
    for (std::size_t i = 1; o && i < names.size(); ++i) o = child_named(o, names[i], ambiguous);
    if (!o) {
      fail(where + ": ", ambiguous ? "more than one object of the template has that path"
                                   : "the template has no such object (its paths start with " +
                                         quote(t.root_name()) + ")");
      continue;
    }
    if (!it->is_object()) {
      fail(where + ": ",
           "expected an object of fields and 'components', got " + std::string(it->type_name()));
      continue;
    }
    auto prefix = std::make_shared<const std::string>(where + ", ");
    for (auto f = it->begin(); f != it->end(); ++f) {
      if (f.key() == "components")
        component_values(*o, prefix, f.value());
      else if (is_value_key(f.key()))
        object_field(*o, where, f.key(), f.value(), false);
      else
        fail(*prefix, "unknown field " + quote(f.key()));
    }
  }
}

void ObjectBuilder::component_values(Object& o, const std::shared_ptr<const std::string>& prefix,
                                     const Json& v) {
  if (!v.is_object()) {
    fail(*prefix + "field 'components': ",
         "expected an object keyed by component class, got " + std::string(v.type_name()));
    return;
  }
  std::unordered_map<std::string_view, std::vector<Component*>> by_class;
  for (Component* c : o.components()) by_class[c->class_info().name].push_back(c);
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string where = *prefix + "component " + quote(key) + ": ";
    std::string cls;
    int index = -1;
    if (!split_component_key(key, cls, index)) {
      fail(where, "expected a class, or a class and an index as in 'SpriteRenderer[1]'");
      continue;
    }
    auto of_class = by_class.find(cls);
    const std::vector<Component*> none;
    const std::vector<Component*>& found = of_class == by_class.end() ? none : of_class->second;
    const std::string count = std::to_string(found.size());
    if (found.empty()) {
      fail(where, "the object has no component " + quote(cls));
      continue;
    }
    if (index < 0 && found.size() > 1) {
      fail(where, "the object has " + count + " components " + quote(cls) + ": say which, " +
                      quote(cls + "[0]") + " to " +
                      quote(cls + "[" + std::to_string(found.size() - 1) + "]"));
      continue;
    }
    if (index >= static_cast<int>(found.size())) {
      fail(where, "the object has " + count + " component" + (found.size() == 1 ? " " : "s ") +
                      quote(cls) + ", so no index " + std::to_string(index));
      continue;
    }
    if (!it->is_object()) {
      fail(where, "expected an object of fields, got " + std::string(it->type_name()));
      continue;
    }
    Component& c = *found[index < 0 ? 0 : index];
    for (auto f = it->begin(); f != it->end(); ++f) {
      current_ = {&o, prefix, &key, &f.key()};
      if (f.key() == "class")
        fail(where_text(current_), "the class is the key and cannot be changed");
      else
        set_field(c, c.class_info(), f.key(), f.value());
    }
    current_ = {};
  }
}

}  // namespace platform
