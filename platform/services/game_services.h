#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class GameServices {
 public:
  explicit GameServices(Run&) {}
  void advance(float /*dt*/) {}
};
}  // namespace platform
