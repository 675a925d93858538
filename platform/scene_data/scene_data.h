#pragma once
// A scene or template file, checked in full before anything of it reaches a
// running scene. Checking builds the file into a scratch run of its own (every
// object, component, field and reference, as a real build would, the templates it
// includes too) and throws that run away without a single hook having been called;
// only a file that passed is ever built into the game's run. A refused file's
// messages name the file, the object path, the component and the field.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_access.h"

namespace platform {

class Object;
class Run;
class SceneData;

// Where an include finds its template while a file is checked.
class TemplateSource {
 public:
  virtual ~TemplateSource() = default;
  // The checked template with that resource path; null with the reason in `why`.
  virtual std::shared_ptr<const SceneData> find_template(std::string_view path,
                                                         std::string& why) = 0;
};

// Templates that passed their check, by resource path.
class TemplateSet final : public TemplateSource {
 public:
  void add(std::string path, std::shared_ptr<const SceneData> data);
  std::shared_ptr<const SceneData> find_template(std::string_view path, std::string& why) override;
  const std::map<std::string, std::shared_ptr<const SceneData>, std::less<>>& all() const {
    return templates_;
  }

 private:
  std::map<std::string, std::shared_ptr<const SceneData>, std::less<>> templates_;
};

class SceneData : public std::enable_shared_from_this<SceneData> {
 public:
  enum class Kind { scene, template_tree };

  // `name` is how messages call the file (e.g. "scenes/title.json"). Null when
  // refused; the reasons are appended to `errors`. The check runs in `checker`, a
  // scratch run holding the registries that fields look up (clips, sprites) as the
  // game's run has them; without one, in a fresh empty run. Includes find their
  // templates in `templates`; without it, every include is refused.
  static std::shared_ptr<const SceneData> parse_text(std::string name, std::string_view text,
                                                     Kind kind, std::vector<std::string>& errors,
                                                     Run* checker = nullptr,
                                                     TemplateSource* templates = nullptr);
  static std::shared_ptr<const SceneData> parse_json(std::string name, Json doc, Kind kind,
                                                     std::vector<std::string>& errors,
                                                     Run* checker = nullptr,
                                                     TemplateSource* templates = nullptr);
  static std::shared_ptr<const SceneData> read_file(const std::filesystem::path& path,
                                                    std::string name, Kind kind,
                                                    std::vector<std::string>& errors,
                                                    Run* checker = nullptr,
                                                    TemplateSource* templates = nullptr);

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  // Objects a build makes, those of included templates counted in.
  std::size_t object_count() const { return object_count_; }
  // Levels of objects below and including the top level, included ones counted in.
  int levels() const { return levels_; }
  // The name of a template's root object as the template file gives it.
  const std::string& root_name() const { return root_name_; }
  // The templates this file includes, directly, by resource path.
  const TemplateSet& includes() const { return *includes_; }

  // Builds the file's top-level objects under `parent` and returns them; hooks are
  // delivered when the outermost build scope closes, after every reference is set.
  std::vector<Object*> build(Run& run, Object* parent = nullptr) const;

  // Registers the file as the run's scene `scene_name`, or as the template `path`.
  void register_scene(Run& run, std::string scene_name) const;
  void register_template(Run& run, std::string path) const;

 private:
  friend class ObjectBuilder;
  friend class IncludeExpander;
  SceneData() = default;
  const Json& objects() const { return *objects_; }

  std::string name_;
  Kind kind_ = Kind::scene;
  std::shared_ptr<const Json> objects_;
  std::size_t object_count_ = 0;
  int levels_ = 0;
  std::string root_name_;
  std::shared_ptr<TemplateSet> includes_;
};

}  // namespace platform
