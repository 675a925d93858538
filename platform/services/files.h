#pragma once
// Placeholder until the service is written.
namespace platform {
class Run;
class Files {
 public:
  explicit Files(Run&) {}
};
}  // namespace platform
