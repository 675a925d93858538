#pragma once
// The run's animator controllers, by resource path, and the record of every call
// made on any animator. Animators advance themselves in phase 6 (Animator).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/animator_call.h"
#include "platform/animation/animator_controller.h"

namespace platform {

class Run;

class AnimationSystem {
 public:
  explicit AnimationSystem(Run& run);
  void advance(float dt);

  // Refuses (and logs) a controller that fails check_controller; returns the error or "".
  std::string register_controller(std::string path, AnimatorController controller);
  // None for a path that is neither registered nor found by the loader.
  std::shared_ptr<const AnimatorController> find(std::string_view path);
  // Asked for paths not registered yet (scene data installs one that reads the
  // resources folder); what it returns is kept under that path.
  void set_loader(std::function<std::shared_ptr<const AnimatorController>(std::string_view)> l) {
    loader_ = std::move(l);
  }

  void record(AnimatorCall call) { calls_.push_back(std::move(call)); }
  const std::vector<AnimatorCall>& calls() const { return calls_; }
  // Calls of that kind (and name, and animator object path, when given).
  int count(std::string_view call, std::string_view name = {}, std::string_view object = {}) const;
  void clear_calls() { calls_.clear(); }

 private:
  Run& run_;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers_;
  std::function<std::shared_ptr<const AnimatorController>(std::string_view)> loader_;
  std::vector<AnimatorCall> calls_;
};

}  // namespace platform
