#pragma once
// Creates the objects of one scene-data file in a run, sets their fields and then
// resolves the references between them. An entry with "include" instantiates a
// template in place (built by a builder of its own, in the template's own paths),
// then sets the entry's values on it. Every fault is collected as a message naming
// the file, the object path, the component and the field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/fields.h"

namespace platform {

class Component;
class Object;
class Run;
struct ClassInfo;
class SceneData;
class TemplateSet;
class TemplateSource;

class ObjectBuilder final : public FieldContext {
 public:
  // Includes find their templates in `templates`; without it they are refused.
  ObjectBuilder(Run& run, std::string file, std::vector<std::string>& errors,
                TemplateSource* templates = nullptr);
  ~ObjectBuilder() override;

  // `objects` is the file's list of top-level objects; they go under `parent`.
  // Call inside a build scope so that hooks wait for the references.
  std::vector<Object*> build(const Json& objects, Object* parent);

  // A path from the file's top-level objects, down by child names.
  Object* find_object(std::string_view path) override;
  void defer(std::function<std::string()> resolve) override;

  // After a build: the templates it included directly, the objects it made (those
  // of included templates counted in) and how many levels deep they went.
  std::shared_ptr<TemplateSet> included() const { return included_; }
  std::size_t objects_built() const { return totals_->objects; }
  int levels_built() const { return totals_->levels; }

  static constexpr int max_depth = 64;
  static constexpr std::size_t max_errors = 50;
  // Includes multiply (a template included twice by a template included twice...), so
  // the objects that a file's includes make are bounded.
  static constexpr std::size_t max_included_objects = 250'000;

 private:
  struct Totals {
    std::size_t objects = 0;
    int levels = 0;
  };
  // What a field being read belongs to. Paths are made only when a message needs one,
  // so that no object's full path is kept while the file builds.
  struct Where {
    const Object* object = nullptr;
    std::shared_ptr<const std::string> prefix;  // for an include's values: its own text
    const std::string* component = nullptr;
    const std::string* field = nullptr;
  };
  struct Deferred {
    std::function<std::string()> resolve;
    Where where;
  };

  // The builder of an included template, below `outer`, in the template's own paths.
  ObjectBuilder(ObjectBuilder& outer, std::string file, TemplateSource* templates);

  std::vector<Object*> build_at(const Json& objects, Object* parent, int depth);
  Object* object(const Json& v, Object* parent, std::size_t index, int depth);
  Object* include(const Json& v, Object* parent, std::size_t index, int depth);
  void members(Object& o, const Json& v, int depth, std::size_t first_child);
  void object_field(Object& o, const std::string& where, const std::string& key, const Json& v,
                    bool top_level);
  void component(Object& o, const Json& v, std::size_t index);
  void set_field(Component& c, const ClassInfo& info, const std::string& key, const Json& v);
  class ValueSetter;
  void values(Object& root, const SceneData& t, const std::string& template_path, const Json& v);
  Object* create(const std::string& name, Object* parent, int depth);

  // Children by name, indexed when first asked for (every object exists by then); null
  // when there is none, `ambiguous` set when more than one has the name.
  Object* child_named(const Object* parent, std::string_view name, bool& ambiguous);
  std::string path_in_file(const Object* o) const;
  std::string where_text(const Where& w) const;
  void fail(const std::string& where, const std::string& message);

  Run& run_;
  std::string file_;
  std::vector<std::string>& errors_;
  TemplateSource* templates_;
  std::shared_ptr<Totals> totals_;
  std::shared_ptr<TemplateSet> included_;
  Object* base_parent_ = nullptr;
  std::vector<Object*> roots_;
  std::unordered_map<const Object*, std::unordered_map<std::string_view, Object*>> index_;
  std::vector<Deferred> deferred_;
  Where current_;
  std::string ambiguous_path_;  // the last ambiguous path a lookup met
};

}  // namespace platform
