#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class Display {
 public:
  explicit Display(Run&) {}
};
}  // namespace platform
