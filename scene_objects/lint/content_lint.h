#pragma once
// The content lint: scene files checked against rules that the scene loader
// cannot know (which lists a script waits on, which classes never ship, which
// clip events a script relies on). The loader has already refused unknown
// fields and broken references; a rule looks at the file's JSON as written and
// reports findings that name the file, the object, the component and the field.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"

namespace platform {
struct AnimatorController;
}

namespace game::lint {

struct finding {
  std::string rule;
  std::string file;
  std::string object;  // the object path, names joined by "/" ("[i]" when unnamed)
  std::string component;
  std::string field;
  std::string message;
  std::string text() const;
};

// One component of a scene file, with where it sits.
struct component_at {
  std::string object_path;
  const platform::Json* object = nullptr;
  const platform::Json* component = nullptr;
  std::string class_name;
  // The field's value, or null when the file leaves it out.
  const platform::Json* field(std::string_view name) const;
};

// A scene file's objects, flattened in file order.
class scene_file {
 public:
  // Throws nothing: a file of the wrong shape gives `shape_error`.
  scene_file(std::string name, const platform::Json& doc);
  const std::string& name() const { return name_; }
  const std::string& shape_error() const { return shape_error_; }
  const std::vector<component_at>& components() const { return components_; }
  const platform::Json* object(std::string_view path) const;
  std::vector<const component_at*> of_class(std::string_view class_name) const;
  std::vector<const component_at*> on_object(std::string_view path) const;

 private:
  void walk(const platform::Json& objects, const std::string& parent);
  std::string name_;
  std::string shape_error_;
  std::vector<component_at> components_;
  std::vector<std::pair<std::string, const platform::Json*>> objects_;
};

// Finds an animator controller by its resource path; null when unknown.
using controller_lookup =
    std::function<const platform::AnimatorController*(std::string_view resource)>;

struct context {
  controller_lookup controllers;
};

struct rule {
  std::string name;
  std::function<void(const scene_file&, const context&, std::vector<finding>&)> check;
};

class content_lint {
 public:
  content_lint& add(rule r);
  content_lint& add(std::vector<rule> rs);
  void set_controllers(controller_lookup lookup) { context_.controllers = std::move(lookup); }

  std::vector<finding> check(const std::string& name, const platform::Json& doc) const;
  std::vector<finding> check_text(const std::string& name, std::string_view text) const;
  std::vector<finding> check_file(const std::filesystem::path& path, const std::string& name) const;

 private:
  std::vector<rule> rules_;
  context context_;
};

}  // namespace game::lint
