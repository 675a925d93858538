#pragma once
// The start-up check of the cloud-services library's dependencies. It answers
// some frames later, on the main thread, with a status (0 = available).
#include <functional>
#include <vector>

namespace platform {

class Run;

class CloudCheck {
 public:
  using Continuation = std::function<void(int status)>;
  static constexpr int kAvailable = 0;

  explicit CloudCheck(Run& run);

  // The continuation runs at the `delay_frames`-th advance after this call.
  void check_and_fix_dependencies(Continuation continuation);
  void advance(float dt);

  // Tests: the answer and how many frames it takes (at least 1).
  void set_status(int status) { status_ = status; }
  void set_delay_frames(int frames) { delay_frames_ = frames < 1 ? 1 : frames; }
  std::size_t pending() const { return pending_.size(); }
  int checks_started() const { return started_; }

 private:
  struct Pending {
    Continuation continuation;
    int frames_left;
    int status;
  };

  Run& run_;
  int status_ = kAvailable;
  int delay_frames_ = 1;
  int started_ = 0;
  std::vector<Pending> pending_;
};

}  // namespace platform
