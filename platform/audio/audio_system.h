#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class AudioSystem {
 public:
  explicit AudioSystem(Run&) {}
  void advance(float /*dt*/) {}
};
}  // namespace platform
