/*
 * Turns a list of object JSON into live objects of a Run and collects the problems as texts, going
 * on with the next part after most of them. The work has two phases: object, members and component
 * make the whole tree depth first, while fields that refer to other objects queue a resolve
 * through defer; build_at runs that queue once every object exists. An include is made by a nested
 * builder that runs both phases on the template, after which the outer builder names the instance,
 * sets its values and adds the entry's own parts. Nested builders share the Run, the errors and
 * the totals, but keep their own file name, roots, name index and queue.
 */
#include "platform/scene_data/object_builder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/class_info.h"
#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/scene_data/include_rules.h"
#include "platform/scene_data/scene_data.h"

namespace platform {

using include_rules::is_value_key;
using include_rules::known_object_key;
using include_rules::split_path;

namespace {

// out is written only on success. A number outside 0..31 and one that read_int calls out of range
// get the same message; this depends on the exact text read_int returns. Its other errors end in
// the last message.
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

}  // namespace

ObjectBuilder::ObjectBuilder(Run& run, std::string file, std::vector<std::string>& errors,
                             TemplateSource* templates)
    : run_(run),
      file_(std::move(file)),
      errors_(errors),
      templates_(templates),
      totals_(std::make_shared<Totals>()),
      included_(std::make_shared<TemplateSet>()) {}

// The builder for a template inside outer. Sharing errors_ and totals_ makes the error limit and
// the counts cover the whole tree, while the fresh included_ keeps the template's own includes out
// of the outer set.
ObjectBuilder::ObjectBuilder(ObjectBuilder& outer, std::string file, TemplateSource* templates)
    : run_(outer.run_),
      file_(std::move(file)),
      errors_(outer.errors_),
      templates_(templates),
      totals_(outer.totals_),
      included_(std::make_shared<TemplateSet>()) {}

ObjectBuilder::~ObjectBuilder() = default;

// After max_errors messages one closing line is added and later ones are dropped, so this adds
// nothing once the list holds max_errors + 1.
void ObjectBuilder::fail(const std::string& where, const std::string& message) {
  if (errors_.size() > max_errors) return;
  if (errors_.size() == max_errors) {
    errors_.push_back(file_ + ": more errors follow; fix these first");
    return;
  }
  errors_.push_back(file_ + ": " + where + message);
}

// Stops at base_parent_, so paths start at the file's own top level even when the objects hang
// deeper. With base_parent_ at "Room", the object Room/Door/Handle gives "Door/Handle"; a null
// object gives "".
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

// Gives "" unless both component and field are set. The prefix of an include's values goes before
// the object's path, because it also tells which include set the field.
std::string ObjectBuilder::where_text(const Where& w) const {
  if (!w.component || !w.field) return {};
  std::string s = w.prefix   ? *w.prefix
                  : w.object ? "object " + quote(path_in_file(w.object)) + ", "
                             : std::string();
  return s + "component " + quote(*w.component) + ", field " + quote(*w.field) + ": ";
}

// The names below a parent are indexed at the first lookup, and a child added or renamed later is
// not seen until that entry is erased. A null parent stands for the file's roots. A name that
// siblings share is kept with a null object, which is how a later lookup knows it is ambiguous.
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

// Starts among the roots, so it can give a full answer only once all of them are made; an earlier
// call would also leave an incomplete index behind. The caller sees just null for a shared name,
// so the path is noted in ambiguous_path_ for build_at to report.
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

// current_ is copied with the resolve so that a late error can still name its field. It holds
// pointers to keys and texts in the JSON, which must therefore stay alive and unchanged until
// build_at has run the queue.
void ObjectBuilder::defer(std::function<std::string()> resolve) {
  deferred_.push_back({std::move(resolve), current_});
}

// Only what includes make counts against the limit, not objects the file writes itself, and
// exactly max_included_objects still passes. Nested builders enter at build_at and skip this
// count, since the outer one covers them.
std::vector<Object*> ObjectBuilder::build(const Json& objects, Object* parent) {
  // Counted before anything is built, so that a file whose includes multiply costs
  // nothing but the count.
  if (include_rules::included_objects(objects, templates_, max_included_objects) >
      max_included_objects) {
    fail("", include_rules::too_many_objects(max_included_objects));
    return {};
  }
  return build_at(objects, parent, 0);
}

// roots_ is not emptied here, so a second call on the same builder would return the first call's
// objects as well. An entry that fails is left out, but still uses up its index in messages.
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
    // Cleared before each resolve, or an ambiguous path from an earlier one would replace the
    // message of an unrelated error.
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

// depth counts from 0 and levels from 1, so an object at depth 2 makes levels at least 3. A
// template's objects get their depth from the outermost file, as include passes its own depth on.
Object* ObjectBuilder::create(const std::string& name, Object* parent, int depth) {
  ++totals_->objects;
  totals_->levels = std::max(totals_->levels, depth + 1);
  return run_.create_object(name, parent);
}

Object* ObjectBuilder::object(const Json& v, Object* parent, std::size_t index, int depth) {
  const bool is_include = v.is_object() && v.contains("include");
  // Until the name is known to be good, messages name the entry by its position, such as
  // "Room/[2]" for the third child of Room.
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
  // '/' separates names in paths, so an object with one in its name could not be found by
  // find_object.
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

// The order of steps matters: build the template, rename its root, set the entry's fields, apply
// the values, and only then add the entry's components and children. A refused entry leaves no
// object behind.
Object* ObjectBuilder::include(const Json& v, Object* parent, std::size_t, int depth) {
  const std::string& name = v.find("name")->get_ref<const std::string&>();
  std::string at = path_in_file(parent);
  const std::string where = "include " + quote(at.empty() ? name : at + "/" + name) + ": ";
  std::vector<std::string> faults;
  std::shared_ptr<const SceneData> t =
      include_rules::entry_template(v, templates_, depth, max_depth, faults);
  for (const std::string& f : faults) fail(where, f);
  if (!t) return nullptr;
  const std::string& path = v.find("include")->get_ref<const std::string&>();
  included_->add(path, t);

  Object* root = nullptr;
  {
    // The template's own references resolve inside the instance, in the template's paths.
    ObjectBuilder inner(*this, t->name(), t->includes_.get());
    // The parent is passed on so that the instance hangs in its final place at once, and depth so
    // that the nesting limit and the top-level test hold for the whole tree.
    std::vector<Object*> made = inner.build_at(t->objects(), parent, depth);
    if (made.size() == 1) {
      root = made.front();
    } else {
      for (Object* o : made) o->destroy();
      fail(where, "template " + quote(path) + " did not build");
      return nullptr;
    }
  }
  // The rename has to wait until build_at is done: the template's references start with the root
  // name from its own file and have been resolved by then.
  root->set_name(name);
  for (auto it = v.begin(); it != v.end(); ++it)
    if (is_value_key(it.key()) || it.key() == "persistent")
      object_field(*root, {}, it.key(), it.value(), depth == 0);
  // Runs after the entry's own fields, so if both set the root's position, the one in the values
  // wins.
  if (auto vals = v.find("values"); vals != v.end()) values(*root, *t, path, *vals);
  // What the entry adds comes after the template's own, and values never see it.
  members(*root, v, depth, static_cast<std::size_t>(root->child_count()));
  // The values may have indexed the root's children before members added more, and a reference
  // resolved later must see the new ones. Lists further down in the template have not changed and
  // keep their index.
  index_.erase(root);
  return root;
}

// first_child only shifts the index shown in messages. If a template's root already has 2
// children, the first child the entry adds is reported as "[2]".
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

// The object is changed only if the value reads without error; otherwise it keeps what it had. An
// unknown key does nothing here, so callers must filter keys first. An empty where means the
// message names the object by its path.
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
    // [2, 3] becomes {2, 3, 1}; a list of any other length goes to read_vec3.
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
    // Only true is refused below the top level; false is accepted anywhere. A template whose root
    // is persistent therefore gives an error when it is included as a child.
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

// current_ must describe this field before the call, since the messages here use it and a
// reference that field->set defers takes a copy. "enabled" is handled first, so a class field of
// that name would not be reached.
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
  // Added only after the class checks, so a refused entry leaves no component. From here on a bad
  // field is reported, but the component stays.
  Component* c = o.add_component(*info);
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it.key() == "class") continue;
    current_ = {&o, nullptr, &class_name, &it.key()};
    set_field(*c, *info, it.key(), it.value());
  }
  // Reset so that a later message or deferred resolve does not carry the place of this component.
  current_ = {};
  // Goes up through the base classes, whose required fields count too. Only this entry's JSON is
  // looked at: a missing field, null or "" counts as unset, 0 or false as set, and what an outer
  // include's values set later does not help.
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

// The builder's side of setting an include's values: on the objects it has made.
class ObjectBuilder::ValueSetter final : public include_rules::ValueTarget<Object, Component> {
 public:
  explicit ValueSetter(ObjectBuilder& b) : b_(b) {}
  Object* child(Object& parent, std::string_view name, bool& ambiguous) override {
    return b_.child_named(&parent, name, ambiguous);
  }
  // Matches the exact class name, so a component of a derived class is not found under its base's
  // name. Indexes count matches only: among components A, B, A, the key "A[1]" means the third.
  std::vector<Component*> of_class(Object& o, std::string_view cls) override {
    std::vector<Component*> out;
    for (Component* c : o.components())
      if (c->class_info().name == cls) out.push_back(c);
    return out;
  }
  void object_field(Object& o, const std::string& where, const std::string& key,
                    const Json& v) override {
    // Passing false for top_level has no effect, as "persistent" is not a value key and is refused
    // before it gets here.
    b_.object_field(o, where, key, v, false);
  }
  void component_field(Object& o, Component& c, const std::shared_ptr<const std::string>& prefix,
                       const std::string& component, const std::string& field,
                       const Json& v) override {
    // A reference set here is queued in the outer builder, so its path resolves from the top level
    // of the file that writes the include, not inside the template.
    b_.current_ = {&o, prefix, &component, &field};
    b_.set_field(c, c.class_info(), field, v);
    b_.current_ = {};
  }
  void fail(const std::string& where, const std::string& message) override {
    b_.fail(where, message);
  }

 private:
  ObjectBuilder& b_;
};

// The root already has its instance name, which the messages show, while the keys are matched
// against the template's own root name.
void ObjectBuilder::values(Object& root, const SceneData& t, const std::string& template_path,
                           const Json& v) {
  ValueSetter setter(*this);
  include_rules::apply_values(
      root, t.root_name(), "include " + quote(path_in_file(&root)) + " of " + quote(template_path),
      v, setter);
}

}  // namespace platform
