#pragma once
// Creates the objects of one scene-data file in a run, sets their fields and then
// resolves the references between them. Every fault is collected as a message
// naming the file, the object path, the component and the field.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/fields.h"

namespace platform {

class Object;
class Run;

class ObjectBuilder final : public FieldContext {
 public:
  ObjectBuilder(Run& run, std::string file, std::vector<std::string>& errors);

  // `objects` is the file's list of top-level objects; they go under `parent`.
  // Call inside a build scope so that hooks wait for the references.
  std::vector<Object*> build(const Json& objects, Object* parent);

  Object* find_object(std::string_view path) override;
  void defer(std::function<std::string()> resolve) override;

  static constexpr int max_depth = 64;
  static constexpr std::size_t max_errors = 50;

 private:
  struct Deferred {
    std::function<std::string()> resolve;
    std::string where;
  };

  Object* object(const Json& v, Object* parent, const std::string& parent_path, std::size_t index,
                 int depth, bool parent_ambiguous);
  void object_field(Object& o, const std::string& path, const std::string& key, const Json& v,
                    bool top_level);
  void component(Object& o, const std::string& path, const Json& v, std::size_t index);
  void fail(const std::string& where, const std::string& message);

  Run& run_;
  std::string file_;
  std::vector<std::string>& errors_;
  std::unordered_map<std::string, Object*> by_path_;
  std::unordered_set<std::string> ambiguous_;
  std::vector<Deferred> deferred_;
  // "object '...', component '...', field '...': " for the field being read; built
  // only when a message or a deferred resolve needs it.
  std::string field_where() const;
  const std::string* path_ = nullptr;
  const std::string* class_ = nullptr;
  const std::string* field_ = nullptr;
  std::string ambiguous_path_;  // the last ambiguous path a lookup met
};

}  // namespace platform
