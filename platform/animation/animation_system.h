#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class AnimationSystem {
 public:
  explicit AnimationSystem(Run&) {}
  void advance(float /*dt*/) {}
};
}  // namespace platform
