#pragma once
// The content lint: scene files checked against rules that the scene loader
// cannot know (which lists a script waits on, which classes never ship, which
// clip events a script relies on). The loader has already refused unknown
// fields and broken references. A rule looks at what the file holds: its JSON,
// with each include written out as its template's objects and the include's
// values set on them (platform/scene_data/include_expansion.h), once the lint
// has the content's templates. A finding names the file, the object by its path
// in the scene (into instances: "slot3/picture"), the component, the template
// file that writes the component when one does, and the field.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"
#include "platform/scene_data/include_expansion.h"
#include "platform/scene_data/scene_data.h"

namespace platform {
struct AnimatorController;
}  // namespace platform

namespace game::lint {

struct finding {
  std::string rule;
  std::string file;
  std::string object;  // the scene's path of it, names joined by "/" ("[i]" when unnamed)
  std::string component;
  std::string field;
  std::string message;
  std::string written_in{};  // the template file that writes the component, if not the scene
  std::string text() const;
};

// One component of a scene file, with where it sits.
struct component_at {
  std::string object_path;
  const platform::Json* object = nullptr;  // the object's own members (name, tag, active...)
  const platform::Json* component = nullptr;
  std::string class_name;
  std::string written_in;  // the template file that writes it; "" when the scene does
  const platform::ExpandedComponent* expanded = nullptr;
  // The field's value, or null when the file leaves it out.
  const platform::Json* field(std::string_view name) const;
};

// A scene file's objects, flattened in file order, instances in their place.
class scene_file {
 public:
  // Throws nothing: a file of the wrong shape gives `shape_error`, faulty includes
  // give `refusals`. Without templates an include is seen as its entry alone.
  scene_file(std::string name, const platform::Json& doc,
             platform::TemplateSource* templates = nullptr);
  scene_file(const scene_file&) = delete;
  scene_file& operator=(const scene_file&) = delete;

  const std::string& name() const { return name_; }
  const std::string& shape_error() const { return shape_error_; }
  // What the loader refuses about the file's includes, in its messages.
  const std::vector<std::string>& refusals() const { return expanded_.errors; }
  const std::vector<component_at>& components() const { return components_; }
  const platform::Json* object(std::string_view path) const;
  std::vector<const component_at*> of_class(std::string_view class_name) const;
  std::vector<const component_at*> on_object(std::string_view path) const;
  // The scene path of the object that `path`, a reference in `field` of `c`, names,
  // resolved as the loader does (the template's own paths inside its instance);
  // "" when it names none.
  std::string resolve(const component_at& c, std::string_view field, std::string_view path) const;

 private:
  void walk(const std::vector<platform::ExpandedObject>& objects);
  std::string name_;
  std::string shape_error_;
  platform::ExpandedFile expanded_;
  std::vector<component_at> components_;
  std::vector<std::pair<std::string, const platform::Json*>> objects_;
};

// Finds an animator controller by its resource path; null when unknown.
using controller_lookup =
    std::function<const platform::AnimatorController*(std::string_view resource)>;

struct context {
  controller_lookup controllers;
  std::shared_ptr<platform::TemplateSource> templates;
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
  // The templates that includes name (a content folder's: ContentReport::template_set).
  void set_templates(std::shared_ptr<platform::TemplateSource> templates) {
    context_.templates = std::move(templates);
  }

  std::vector<finding> check(const std::string& name, const platform::Json& doc) const;
  std::vector<finding> check_text(const std::string& name, std::string_view text) const;
  std::vector<finding> check_file(const std::filesystem::path& path, const std::string& name) const;

 private:
  std::vector<rule> rules_;
  context context_;
};

}  // namespace game::lint
