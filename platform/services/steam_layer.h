#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class SteamLayer {
 public:
  explicit SteamLayer(Run&) {}
  void advance(float /*dt*/) {}
};
}  // namespace platform
