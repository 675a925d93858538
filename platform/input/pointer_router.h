#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class PointerRouter {
 public:
  explicit PointerRouter(Run&) {}
  void route() {}
};
}  // namespace platform
