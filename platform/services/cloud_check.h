#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class CloudCheck {
 public:
  explicit CloudCheck(Run&) {}
  void advance(float /*dt*/) {}
};
}  // namespace platform
