/*
 * Keeps builders for scenes and templates by name and works off scene loads through a queue, at
 * most one activation per call of end_of_frame. load_async only appends a request; end_of_frame
 * first marks it as loaded, and a later call takes it off the front and lets activate replace the
 * old scene's objects with what the builder makes. Template builders run at once, inside
 * instantiate.
 */
#include "platform/core/scene_manager.h"

#include "platform/core/message_text.h"
#include "platform/core/run.h"

namespace platform {

void SceneManager::register_scene(std::string name, SceneBuilder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

bool SceneManager::has_scene(std::string_view name) const {
  return scenes_.contains(name);
}

std::vector<std::string> SceneManager::scene_names() const {
  std::vector<std::string> out;
  for (const auto& [name, b] : scenes_) out.push_back(name);
  return out;
}

std::shared_ptr<SceneLoad> SceneManager::load_async(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->scene_ = std::string(name);
  // An unknown name comes back done and failed with progress 0 and never enters the queue, so code
  // that waits for done() does not hang.
  if (!has_scene(name)) {
    run_.log().error("scene " + quote(name) + " is not in the build; nothing loaded");
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  pending_.push_back(load);
  return load;
}

void SceneManager::end_of_frame() {
  if (pending_.empty()) return;
  auto front = pending_.front();
  if (front->progress_ < 0.9f) {
    // Loaded this frame; activation waits at least for the next frame's end.
    for (auto& load : pending_)
      if (load->progress_ < 0.9f) load->progress_ = 0.9f;
    return;
  }
  // Only the front request is looked at, so one that is held back also holds those queued after
  // it.
  if (!front->allow_activation) return;
  // Taken off before activation, so a builder or listener that calls load_async appends to a queue
  // without this request.
  pending_.pop_front();
  activate(front->scene_);
  front->progress_ = 1.0f;
  front->done_ = true;
}

void SceneManager::activate(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  run_.destroy_all_except_persistent();
  active_ = name;
  run_.log().trace("scene", name);  // before what the new scene itself shows
  {
    Run::BuildScope scope(run_);
    it->second(run_);
  }
  // Copied, since a listener may change on_activated while the loop runs.
  auto listeners = on_activated;
  for (auto& listener : listeners) listener(name);
}

void SceneManager::register_template(std::string path, TemplateBuilder builder) {
  templates_[std::move(path)] = std::move(builder);
}

bool SceneManager::has_template(std::string_view path) const {
  return templates_.contains(path);
}

Object* SceneManager::instantiate(std::string_view path, Object* parent,
                                  std::optional<Vec3> local_position) {
  auto it = templates_.find(path);
  if (it == templates_.end()) {
    run_.log().error("template " + quote(path) + " not found");
    return nullptr;
  }
  Object* root = nullptr;
  {
    Run::BuildScope scope(run_);
    root = it->second(run_, parent);
    if (root && local_position) root->set_local_position(*local_position);
  }
  return root;
}

}  // namespace platform
