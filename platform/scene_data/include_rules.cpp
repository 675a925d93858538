/*
 * Judges the parts of an include entry and sets its values on a finished instance, whatever type
 * of object the instance is made of. An entry first goes through entry_template, which gives its
 * template or the reasons against it. Once the caller has made the objects, apply_values finds the
 * object each path names and component_values the component each key names. Both reach the
 * instance only through the ValueTarget they are given, which also receives the refusals. A faulty
 * value is refused and skipped, and the others are still applied.
 */
#include "platform/scene_data/include_rules.h"

#include <nlohmann/json.hpp>

#include "platform/core/component.h"
#include "platform/core/message_text.h"
#include "platform/core/object.h"
#include "platform/core/resource_path.h"
#include "platform/scene_data/include_expansion.h"
#include "platform/scene_data/scene_data.h"

namespace platform::include_rules {

namespace {

bool is_one_of(const std::string& key, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (key == k) return true;
  return false;
}

}  // namespace

// "name" and "persistent" are not among these, so values that try to set either are refused as
// unknown fields in apply_values.
bool is_value_key(const std::string& key) {
  return is_one_of(key, {"tag", "layer", "active", "position", "rotation", "scale"});
}

bool known_object_key(const std::string& key) {
  return is_value_key(key) || is_one_of(key, {"name", "persistent", "children", "components"});
}

bool known_include_key(const std::string& key) {
  return known_object_key(key) || is_one_of(key, {"include", "values"});
}

// When this returns false, index is -1 and cls may still hold what the caller passed in, so
// neither may be used.
bool split_component_key(const std::string& key, std::string& cls, int& index) {
  index = -1;
  std::size_t open = key.find('[');
  if (open == std::string::npos) {
    cls = key;
    return !cls.empty();
  }
  // From '[' to the end there must be 3 to 11 characters, that is one to nine digits, which n
  // holds without overflow. "SpriteRenderer[1]" has its '[' at 14 and a size of 17, so 3
  // characters and index 1; "SpriteRenderer[]" has only 2 and is refused.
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

// The result holds at least one name, so callers may take front() unchecked: "" gives one empty
// name, and "a//b" gives "a", "" and "b". The names are views into the caller's text, which must
// outlive them.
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

// Walks with a list of its own instead of recursion. The limit is tested between lists, so the
// result can lie well past stop_above and then only tells that the limit is exceeded.
std::size_t included_objects(const Json& objects, TemplateSource* templates,
                             std::size_t stop_above) {
  // A template's own count holds what it includes, so only this file's lists are walked.
  std::size_t included = 0;
  std::vector<const Json*> lists{&objects};
  while (!lists.empty() && included <= stop_above) {
    const Json& list = *lists.back();
    lists.pop_back();
    if (!list.is_array()) continue;
    for (const Json& entry : list) {
      if (!entry.is_object()) continue;
      auto path = entry.find("include");
      std::string why;
      // A template that is not found adds nothing and its reason is dropped here, because
      // entry_template reports it when the entry itself is handled.
      if (path != entry.end() && path->is_string() && templates)
        if (auto t = templates->find_template(path->get_ref<const std::string&>(), why))
          included += t->object_count();
      if (auto kids = entry.find("children"); kids != entry.end()) lists.push_back(&*kids);
    }
  }
  return included;
}

std::string too_many_objects(std::size_t limit) {
  return "the templates it includes would make more than " + std::to_string(limit) + " objects";
}

// The entry must be an object that has an "include" member, since the result of find is used
// unchecked. Each null return leaves at least one reason in faults.
std::shared_ptr<const SceneData> entry_template(const Json& entry, TemplateSource* templates,
                                                int depth, int max_depth,
                                                std::vector<std::string>& faults) {
  const Json& path_json = *entry.find("include");
  if (!path_json.is_string() || path_json.get_ref<const std::string&>().empty()) {
    faults.push_back("'include' must be the resource path of a template, got " +
                     std::string(path_json.type_name()));
    return nullptr;
  }
  const std::string& path = path_json.get_ref<const std::string&>();
  if (!is_safe_resource_path(path)) {
    faults.push_back("resource path " + quote(path) +
                     " must be relative to the resources root, without '..'");
    return nullptr;
  }
  // Faults may already hold reasons from the caller, so the size is compared instead of testing
  // for empty. All unknown fields are listed before the entry is given up.
  const std::size_t before = faults.size();
  for (auto it = entry.begin(); it != entry.end(); ++it)
    if (!known_include_key(it.key())) faults.push_back("unknown field " + quote(it.key()));
  if (faults.size() != before) return nullptr;
  std::string why;
  std::shared_ptr<const SceneData> t = templates ? templates->find_template(path, why) : nullptr;
  if (!t) {
    faults.push_back(why.empty() ? "unknown template " + quote(path) : why);
    return nullptr;
  }
  // The template's root sits at depth, so its deepest object sits at depth + levels - 1, which
  // must stay below max_depth. At depth 3, a template of 2 levels fills depths 3 and 4 and needs a
  // max_depth of at least 5.
  if (depth + t->levels() > max_depth) {
    faults.push_back("template " + quote(path) + " nests its objects " +
                     std::to_string(t->levels()) + " levels deep, which here goes deeper than " +
                     std::to_string(max_depth) + " levels");
    return nullptr;
  }
  return t;
}

namespace {

template <class Node, class Part>
void component_values(Node& o, const std::shared_ptr<const std::string>& prefix, const Json& v,
                      ValueTarget<Node, Part>& target) {
  if (!v.is_object()) {
    target.fail(*prefix + "field 'components': ",
                "expected an object keyed by component class, got " + std::string(v.type_name()));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string where = *prefix + "component " + quote(key) + ": ";
    std::string cls;
    int index = -1;
    if (!split_component_key(key, cls, index)) {
      target.fail(where, "expected a class, or a class and an index as in 'SpriteRenderer[1]'");
      continue;
    }
    const std::vector<Part*> found = target.of_class(o, cls);
    const std::string count = std::to_string(found.size());
    if (found.empty()) {
      target.fail(where, "the object has no component " + quote(cls));
      continue;
    }
    // A key without an index is accepted only if it leaves no choice. With two components of the
    // class, "SpriteRenderer" is refused with the hint "[0]" to "[1]", and "SpriteRenderer[2]"
    // fails the next check.
    if (index < 0 && found.size() > 1) {
      target.fail(where, "the object has " + count + " components " + quote(cls) + ": say which, " +
                             quote(cls + "[0]") + " to " +
                             quote(cls + "[" + std::to_string(found.size() - 1) + "]"));
      continue;
    }
    // The size is cast to int so that the comparison stays signed; index -1 compared with an
    // unsigned size would count as a huge number and be refused.
    if (index >= static_cast<int>(found.size())) {
      target.fail(where, "the object has " + count + " component" +
                             (found.size() == 1 ? " " : "s ") + quote(cls) + ", so no index " +
                             std::to_string(index));
      continue;
    }
    if (!it->is_object()) {
      target.fail(where, "expected an object of fields, got " + std::string(it->type_name()));
      continue;
    }
    Part& part = *found[index < 0 ? 0 : index];
    for (auto f = it->begin(); f != it->end(); ++f) {
      if (f.key() == "class")
        target.fail(*prefix + "component " + quote(key) + ", field " + quote(f.key()) + ": ",
                    "the class is the key and cannot be changed");
      else
        target.component_field(o, part, prefix, key, f.key(), f.value());
    }
  }
}

}  // namespace

// Keys start with the name the template's file gives its root, not the name of the instance. For a
// root "Door" included as "LeftDoor", the key "Door/Handle" finds the instance's child "Handle",
// while "LeftDoor/Handle" is refused.
template <class Node, class Part>
void apply_values(Node& root, const std::string& root_name, const std::string& instance,
                  const Json& v, ValueTarget<Node, Part>& target) {
  if (!v.is_object()) {
    target.fail(instance + ", field 'values': ",
                "expected an object keyed by paths of objects in the template, got " +
                    std::string(v.type_name()));
    return;
  }
  for (auto it = v.begin(); it != v.end(); ++it) {
    const std::string& key = it.key();
    const std::string where = instance + ", object " + quote(key);
    // Paths of the template as its own file writes them: from its root's name.
    std::vector<std::string_view> names = split_path(key);
    Node* o = names.front() == root_name ? &root : nullptr;
    bool ambiguous = false;
    // The walk stops at the first name that gives null; ambiguous then tells a shared name from a
    // missing one, for the message below.
    for (std::size_t i = 1; o && i < names.size(); ++i) o = target.child(*o, names[i], ambiguous);
    if (!o) {
      target.fail(where + ": ", ambiguous ? "more than one object of the template has that path"
                                          : "the template has no such object (its paths start "
                                            "with " +
                                                quote(root_name) + ")");
      continue;
    }
    if (!it->is_object()) {
      target.fail(where + ": ", "expected an object of fields and 'components', got " +
                                    std::string(it->type_name()));
      continue;
    }
    // Shared rather than passed as plain text, so that a target can keep it after this call, as
    // the builder does for references it resolves later.
    auto prefix = std::make_shared<const std::string>(where + ", ");
    for (auto f = it->begin(); f != it->end(); ++f) {
      if (f.key() == "components")
        component_values(*o, prefix, f.value(), target);
      else if (is_value_key(f.key()))
        target.object_field(*o, where, f.key(), f.value());
      else
        target.fail(*prefix, "unknown field " + quote(f.key()));
    }
  }
}

// The builder's objects and the expansion's.
template void apply_values<Object, Component>(Object&, const std::string&, const std::string&,
                                              const Json&, ValueTarget<Object, Component>&);
// The template bodies are in this source file, so another pair of node and component types needs
// an instantiation here too, or its callers will not link.
template void apply_values<ExpandedObject, ExpandedComponent>(
    ExpandedObject&, const std::string&, const std::string&, const Json&,
    ValueTarget<ExpandedObject, ExpandedComponent>&);

}  // namespace platform::include_rules
