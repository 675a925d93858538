#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class Input {
 public:
  explicit Input(Run&) {}
  void begin_frame() {}
};
}  // namespace platform
