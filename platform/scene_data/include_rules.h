#pragma once
// The rules of an include entry ({"include": ..., "name": ..., "values": {...}}) that
// the builder, which makes objects of it, and the expansion, which writes it out as
// plain objects for tools, both follow: which members an entry and its values may
// have, how a value finds its object and component in the template, and the texts
// of the refusals. Kept in one place so that the two never disagree on what an
// include means.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"

namespace platform {

class SceneData;
class TemplateSource;

namespace include_rules {

// What an include's values may set on an object of the template.
bool is_value_key(const std::string& key);
bool known_object_key(const std::string& key);
bool known_include_key(const std::string& key);

// "Class" (index -1) or "Class[2]".
bool split_component_key(const std::string& key, std::string& cls, int& index);
// A path's names, empty ones kept (a path with one names nothing).
std::vector<std::string_view> split_path(std::string_view path);

// The objects that the includes of a file's object list (`objects`, and the children
// lists below it) would make, counting stopped once past `stop_above`.
std::size_t included_objects(const Json& objects, TemplateSource* templates,
                             std::size_t stop_above);
std::string too_many_objects(std::size_t limit);

// The template that an include entry `depth` levels down names; null, with the
// reasons in `faults`, when the entry is faulty or the template cannot go there.
std::shared_ptr<const SceneData> entry_template(const Json& entry, TemplateSource* templates,
                                                int depth, int max_depth,
                                                std::vector<std::string>& faults);

// What setting an include's values needs of the instance being made: `Node` is an
// object of it, `Part` a component.
template <class Node, class Part>
class ValueTarget {
 public:
  virtual ~ValueTarget() = default;
  // The child of `parent` named `name`; null when none, `ambiguous` set when several.
  virtual Node* child(Node& parent, std::string_view name, bool& ambiguous) = 0;
  // The object's components of that class, in component order.
  virtual std::vector<Part*> of_class(Node& object, std::string_view cls) = 0;
  // `where` names the object for a message ("include 'x' of 't', object 'p'").
  virtual void object_field(Node& object, const std::string& where, const std::string& key,
                            const Json& value) = 0;
  // `prefix` names the object ("include 'x' of 't', object 'p', "); `component` is
  // the key as the values write it ("SpriteRenderer[1]").
  virtual void component_field(Node& object, Part& part,
                               const std::shared_ptr<const std::string>& prefix,
                               const std::string& component, const std::string& field,
                               const Json& value) = 0;
  virtual void fail(const std::string& where, const std::string& message) = 0;
};

// Sets an include's `values` on `root`, the instance of a template whose root the
// template's file calls `root_name`. `instance` names it for messages
// ("include 'x' of 'templates/t'").
template <class Node, class Part>
void apply_values(Node& root, const std::string& root_name, const std::string& instance,
                  const Json& values, ValueTarget<Node, Part>& target);

}  // namespace include_rules
}  // namespace platform
