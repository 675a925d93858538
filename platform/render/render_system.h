#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class RenderSystem {
 public:
  explicit RenderSystem(Run&) {}
  void end_of_frame() {}
};
}  // namespace platform
