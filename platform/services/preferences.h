#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class Preferences {
 public:
  explicit Preferences(Run&) {}
};
}  // namespace platform
