/*
 * Turns a file's list of objects into a tree in which each include is replaced by its own copy of
 * the template's root object. IncludeExpander walks the entries; at an include it runs a second
 * expander over the template, then lays the entry's fields and values over the result and adds the
 * entry's extra members. Each component remembers the file and the scope it was written in,
 * because a path inside a template starts from that template's root and not from the scene. The
 * finished ExpandedFile uses these scopes to find the object that a path means. All nested
 * expanders share one error list, and a single error empties the tree.
 */
#include "platform/scene_data/include_expansion.h"

#include <nlohmann/json.hpp>

#include "platform/core/message_text.h"
#include "platform/scene_data/include_rules.h"
#include "platform/scene_data/object_builder.h"
#include "platform/scene_data/scene_data.h"

namespace platform {

// A field set through an include's values was written in the including file, so its paths resolve
// there; other fields use the scope of the component itself.
const PathScope& ExpandedComponent::scope_of(std::string_view field) const {
  auto it = set_by_values.find(field);
  return it == set_by_values.end() ? scope : it->second;
}

// The reference points into the component's entry, or to a static empty string when the entry has
// no class given as text.
const std::string& ExpandedComponent::class_name() const {
  static const std::string none;
  const Json* cls = entry && entry->is_object() ? json_member(*entry, "class") : nullptr;
  return cls && cls->is_string() ? cls->get_ref<const std::string&>() : none;
}

namespace {

std::string join(const std::string& parent, std::string_view name) {
  return parent.empty() ? std::string(name) : parent + "/" + std::string(name);
}

// A component's value over the template's: the builder sets an object of members
// member by member, and anything else whole.
void set_value(Json& into, const Json& v) {
  // Setting {"y": 5} over {"x": 1, "y": 2} gives {"x": 1, "y": 5}. A member that `into` lacks is
  // first created as null and then set whole.
  if (into.is_object() && v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it) set_value(into[it.key()], it.value());
    return;
  }
  into = v;
}

// Puts the fields, components and children, which are held apart while expanding, back into one
// object. Empty lists are left out.
Json object_json(const ExpandedObject& o) {
  Json j = *o.fields;
  if (!o.components.empty()) {
    Json& list = j["components"] = Json::array();
    for (const ExpandedComponent& c : o.components) list.push_back(*c.entry);
  }
  if (!o.children.empty()) {
    Json& list = j["children"] = Json::array();
    for (const ExpandedObject& child : o.children) list.push_back(object_json(child));
  }
  return j;
}

}  // namespace

// Expands one file: the scene, or (below an include) a template in one instance.
class IncludeExpander final : public include_rules::ValueTarget<ExpandedObject, ExpandedComponent> {
 public:
  // `base` is the expanded path that the file's top-level objects go under, `scope`
  // where the file's own paths resolve.
  IncludeExpander(std::string file, TemplateSource* templates, bool expand,
                  std::vector<std::string>& errors, PathScope scope, std::string base)
      : file_(std::move(file)),
        templates_(templates),
        expand_(expand),
        errors_(errors),
        scope_(std::move(scope)),
        base_(std::move(base)) {}

  // The objects of `objects` under `parent_path`; `rename` names the first (an
  // instance's root).
  void list(const Json& objects, const std::string& parent_path, int depth,
            std::vector<ExpandedObject>& out, const std::string* rename = nullptr) {
    if (!objects.is_array()) {
      fail("", "'objects' must be a list, got " + std::string(objects.type_name()));
      return;
    }
    // An entry that fails is dropped and the walk goes on, so that one pass can report the faults
    // of several entries.
    for (std::size_t i = 0; i < objects.size(); ++i) {
      ExpandedObject o;
      if (object(objects[i], parent_path, i, depth, o, i == 0 ? rename : nullptr))
        out.push_back(std::move(o));
    }
  }

  // Two children of the same name give null and set `ambiguous`, so a value is never given to
  // whichever came first.
  ExpandedObject* child(ExpandedObject& parent, std::string_view name, bool& ambiguous) override {
    ExpandedObject* found = nullptr;
    for (ExpandedObject& c : parent.children) {
      if (c.name != name) continue;
      if (found) {
        ambiguous = true;
        return nullptr;
      }
      found = &c;
    }
    return found;
  }

  // The pointers lead into o.components and hold only until a component is added; include()
  // applies values before it adds any.
  std::vector<ExpandedComponent*> of_class(ExpandedObject& o, std::string_view cls) override {
    std::vector<ExpandedComponent*> out;
    for (ExpandedComponent& c : o.components)
      if (c.class_name() == cls) out.push_back(&c);
    return out;
  }

  void object_field(ExpandedObject& o, const std::string&, const std::string& key,
                    const Json& v) override {
    (*o.fields)[key] = v;
  }

  void component_field(ExpandedObject&, ExpandedComponent& c,
                       const std::shared_ptr<const std::string>&, const std::string&,
                       const std::string& field, const Json& v) override {
    // The entry is this instance's own copy, so the template and its other instances keep their
    // values. The scope noted is that of the file that wrote the value, and a later value from an
    // outer include replaces it.
    set_value((*c.entry)[field], v);
    c.set_by_values.insert_or_assign(field, scope_);
  }

  void fail(const std::string& where, const std::string& message) override {
    // The list ends at max_errors messages plus one saying that more follow. Nested expanders
    // write to the same list, so the limit holds for the whole expansion.
    const std::size_t max = ObjectBuilder::max_errors;
    if (errors_.size() > max) return;
    if (errors_.size() == max) {
      errors_.push_back(file_ + ": more errors follow; fix these first");
      return;
    }
    errors_.push_back(file_ + ": " + where + message);
  }

 private:
  // A path of the expanded file as this file's messages write it.
  std::string in_file(const std::string& path) const {
    // In a template placed under "Level/Room", the expanded path "Level/Room/Chest/Lid" is
    // reported as "Chest/Lid", as the template's author knows it. The extra character cut is the
    // slash.
    if (base_.empty()) return path;
    return path.size() > base_.size() ? path.substr(base_.size() + 1) : std::string();
  }

  bool object(const Json& v, const std::string& parent_path, std::size_t index, int depth,
              ExpandedObject& out, const std::string* rename) {
    // With expansion off, an include entry is handled as a plain object and keeps its 'include'
    // and 'values' among its fields.
    const bool is_include = expand_ && v.is_object() && v.contains("include");
    auto slot = [&] {
      return std::string(is_include ? "include " : "object ") +
             quote(join(in_file(parent_path), "[" + std::to_string(index) + "]")) + ": ";
    };
    if (!v.is_object()) return false;  // the loader refuses it; there is nothing to expand
    const Json* name_json = json_member(v, "name");
    const std::string name =
        name_json && name_json->is_string() ? name_json->get<std::string>() : "";
    // The instance's name becomes a step in the path of everything inside it, so it can be neither
    // empty nor hold the separator.
    if (is_include && name.empty()) {
      fail(slot(), "'name' must be a non-empty text");
      return false;
    }
    if (is_include && name.find('/') != std::string::npos) {
      fail(slot(), "name " + quote(name) + " must not contain '/'");
      return false;
    }
    if (depth >= ObjectBuilder::max_depth) {
      fail(slot(),
           "objects nested deeper than " + std::to_string(ObjectBuilder::max_depth) + " levels");
      return false;
    }
    // `rename` is set only for a template's root, which takes the name of the include entry. If
    // that root is itself an include, the name is handed on to the next template.
    const std::string& own = rename ? *rename : name;
    if (is_include) return include(v, parent_path, name, own, depth, out);

    out.name = own;
    // An object without a name gets its index as its step, such as "Room/[2]".
    out.path = join(parent_path, own.empty() ? "[" + std::to_string(index) + "]" : own);
    out.file = file_;
    // A fresh copy for each object, since includes may overwrite single fields later.
    out.fields = std::make_shared<Json>(Json::object());
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it.key() != "components" && it.key() != "children") (*out.fields)[it.key()] = *it;
    if (rename) (*out.fields)["name"] = own;
    members(out, v, depth, 0);
    return true;
  }

  // Order matters here: the template is built first, then the entry's own fields replace those of
  // the root, then values reach into the tree, and the entry's components and children come last.
  bool include(const Json& v, const std::string& parent_path, const std::string& name,
               const std::string& own, int depth, ExpandedObject& out) {
    const std::string where = "include " + quote(in_file(join(parent_path, name))) + ": ";
    std::vector<std::string> faults;
    std::shared_ptr<const SceneData> t =
        include_rules::entry_template(v, templates_, depth, ObjectBuilder::max_depth, faults);
    for (const std::string& f : faults) fail(where, f);
    if (!t) return false;
    // Relies on entry_template having accepted the entry; get_ref throws if 'include' is not text.
    const std::string& path = v.find("include")->get_ref<const std::string&>();
    {
      // The template's own paths resolve inside this instance.
      IncludeExpander inner(t->name(), t->includes_.get(), true, errors_,
                            PathScope{join(parent_path, own), t->root_name()}, parent_path);
      // The template's root takes the place of the entry, so it is built at the same depth and
      // under the same parent.
      std::vector<ExpandedObject> made;
      inner.list(t->objects(), parent_path, depth, made, &own);
      // An instance is exactly one object. If the root failed, its own faults are already in the
      // list and this message adds which include was affected.
      if (made.size() != 1) {
        fail(where, "template " + quote(path) + " did not build");
        return false;
      }
      out = std::move(made.front());
    }
    for (auto it = v.begin(); it != v.end(); ++it)
      if (include_rules::is_value_key(it.key()) || it.key() == "persistent")
        (*out.fields)[it.key()] = *it;
    // Passes this expander, not the inner one, as the target, so the values are recorded with the
    // including file's scope.
    if (auto vals = v.find("values"); vals != v.end())
      include_rules::apply_values(out, t->root_name(),
                                  "include " + quote(in_file(out.path)) + " of " + quote(path),
                                  *vals, *this);
    // What the entry adds comes after the template's own, and values never see it.
    members(out, v, depth, out.children.size());
    return true;
  }

  void members(ExpandedObject& o, const Json& v, int depth, std::size_t first_child) {
    // Components added by an include entry get the scope of the file that holds the entry, unlike
    // those that came from the template.
    if (auto comps = v.find("components"); comps != v.end() && comps->is_array())
      for (const Json& c : *comps)
        if (c.is_object()) o.components.push_back({std::make_shared<Json>(c), file_, scope_, {}});
    // Numbering goes on after the children already there: if the template's root has two, an
    // unnamed first addition is "[2]".
    if (auto kids = v.find("children"); kids != v.end() && kids->is_array())
      for (std::size_t i = 0; i < kids->size(); ++i) {
        ExpandedObject child;
        if (object((*kids)[i], o.path, first_child + i, depth + 1, child, nullptr))
          o.children.push_back(std::move(child));
      }
  }

  std::string file_;
  TemplateSource* templates_;
  bool expand_;
  std::vector<std::string>& errors_;
  PathScope scope_;
  std::string base_;
};

namespace {

ExpandedFile expand(std::string file, const Json& objects, TemplateSource* templates,
                    bool includes) {
  ExpandedFile out;
  out.name = std::move(file);
  const std::size_t limit = ObjectBuilder::max_included_objects;
  // Counted before anything is built, so that templates which multiply each other cannot fill
  // memory first.
  if (includes && include_rules::included_objects(objects, templates, limit) > limit) {
    out.errors.push_back(out.name + ": " + include_rules::too_many_objects(limit));
    return out;
  }
  IncludeExpander(out.name, templates, includes, out.errors, PathScope{}, "")
      .list(objects, "", 0, out.objects);
  if (!out.errors.empty()) out.objects.clear();  // a refused file holds nothing
  return out;
}

}  // namespace

ExpandedFile expand_includes(std::string file, const Json& objects, TemplateSource* templates) {
  return expand(std::move(file), objects, templates, true);
}

ExpandedFile objects_as_written(std::string file, const Json& objects) {
  return expand(std::move(file), objects, nullptr, false);
}

// Follows names and not stored paths, so an unnamed object is not found by its "[2]" step. Among
// siblings of one name the first is taken, and an empty step finds nothing.
const ExpandedObject* ExpandedFile::find(std::string_view path) const {
  if (path.empty()) return nullptr;
  const std::vector<ExpandedObject>* level = &objects;
  const ExpandedObject* at = nullptr;
  for (std::string_view name : include_rules::split_path(path)) {
    if (name.empty()) return nullptr;
    at = nullptr;
    for (const ExpandedObject& o : *level)
      if (o.name == name) {
        at = &o;
        break;
      }
    if (!at) return nullptr;
    level = &at->children;
  }
  return at;
}

const ExpandedObject* ExpandedFile::resolve(const PathScope& scope, std::string_view path) const {
  if (scope.instance.empty()) return find(path);
  // A template cannot point out of its instance.
  std::string_view first = include_rules::split_path(path).front();
  if (first != scope.root_name) return nullptr;
  // The template's root name is swapped for the instance's path: with instance "Level/Door" and
  // root "Gate", "Gate/Handle" becomes "Level/Door/Handle", and "Gate" alone is the instance
  // itself.
  return find(scope.instance + std::string(path.substr(first.size())));
}

Json ExpandedFile::to_json() const {
  Json list = Json::array();
  for (const ExpandedObject& o : objects) list.push_back(object_json(o));
  return list;
}

}  // namespace platform
