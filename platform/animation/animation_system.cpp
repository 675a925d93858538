/*
 * Keeps one shared, read-only controller per path, taken from registration or fetched through the
 * loader on first request, and gathers the calls animators record here so they can be counted.
 */
#include "platform/animation/animation_system.h"

#include "platform/core/message_text.h"
#include "platform/core/run.h"

namespace platform {

AnimationSystem::AnimationSystem(Run& run) : run_(run) {}

void AnimationSystem::advance(float /*dt*/) {}

std::string AnimationSystem::register_controller(std::string path, AnimatorController controller) {
  std::string err = check_controller(controller);
  if (!err.empty()) {
    run_.log().error("animation: " + quote(path) + " refused: " + err);
    return err;
  }
  // Registering a path again replaces the entry, while animators that already play the old
  // controller keep it alive through their own shared pointer.
  controllers_[std::move(path)] = std::make_shared<const AnimatorController>(std::move(controller));
  return {};
}

std::shared_ptr<const AnimatorController> AnimationSystem::find(std::string_view path) {
  auto it = controllers_.find(path);
  if (it != controllers_.end()) return it->second;
  if (!loader_ || path.empty()) return nullptr;
  auto loaded = loader_(path);
  // A failed load is not stored, so the next request for that path asks the loader again.
  if (loaded) controllers_.emplace(std::string(path), loaded);
  return loaded;
}

int AnimationSystem::count(std::string_view call, std::string_view name,
                           std::string_view object) const {
  int n = 0;
  for (const auto& c : calls_)
    if (c.call == call && (name.empty() || c.name == name) &&
        (object.empty() || c.object == object))
      ++n;
  return n;
}

}  // namespace platform
