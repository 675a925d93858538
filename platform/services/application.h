#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class Application {
 public:
  explicit Application(Run&) {}
};
}  // namespace platform
