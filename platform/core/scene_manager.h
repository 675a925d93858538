#pragma once
// Scenes by name and templates by resource path. A scene is built by a builder
// (C++ in tests, scene data in the game). Loads are asynchronous: a request is
// loaded by the end of its frame (progress 0.9, held there while activation is
// not allowed) and activates at the end of a later frame, never inside the call
// that asked for it.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Object;
class Run;

class SceneLoad {
 public:
  const std::string& scene() const { return scene_; }
  // 0 when requested, exactly 0.9 once loaded and held, 1 when activated.
  float progress() const { return progress_; }
  bool done() const { return done_; }
  bool failed() const { return failed_; }
  bool allow_activation = true;

 private:
  friend class SceneManager;
  std::string scene_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

class SceneManager {
 public:
  using SceneBuilder = std::function<void(Run&)>;
  // Builds a template's objects under `parent` (may be null) and returns its root.
  using TemplateBuilder = std::function<Object*(Run&, Object* parent)>;

  explicit SceneManager(Run& run) : run_(run) {}

  void register_scene(std::string name, SceneBuilder builder);
  bool has_scene(std::string_view name) const;
  std::vector<std::string> scene_names() const;
  // The scene shown now; the old name until a load activates.
  const std::string& active_scene_name() const { return active_; }

  std::shared_ptr<SceneLoad> load_async(std::string_view name);
  void load(std::string_view name) { load_async(name); }
  bool loading() const { return !pending_.empty(); }

  void register_template(std::string path, TemplateBuilder builder);
  bool has_template(std::string_view path) const;
  // Instantiates under `parent`, at a local position when one is given (else where the
  // template puts it); null (and a log line) when unknown.
  Object* instantiate(std::string_view path, Object* parent = nullptr,
                      std::optional<Vec3> local_position = std::nullopt);

  // Called with the scene's name right after a scene has activated.
  std::vector<std::function<void(const std::string&)>> on_activated;

  // Frame phase 7: advances loads and activates the first that may.
  void end_of_frame();

 private:
  void activate(const std::string& name);

  Run& run_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::deque<std::shared_ptr<SceneLoad>> pending_;
  std::string active_;
};

}  // namespace platform
