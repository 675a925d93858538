#pragma once
// What the soak counts as a frame that costs too much and as memory that grows.
//
// Frame cost, counted rather than timed so that a check never hangs on the
// machine: the live objects and components of a frame stay within a margin of
// what the scene held when it was entered (kObjectsAbove more), so that no frame
// piles up work. The wall time of each frame is measured too and reported (the
// slowest frame and its scene); it fails the soak only when the caller sets a
// bound (the long soak's script does, the test does not).
//
// Memory, from scene visit to scene visit: the fewest live objects a visit held
// from two frames after the scene activated until it was left, counted while
// nothing but the click catcher is under the camera (so that a panel, a prompt,
// a book or a line that comes and goes does not count; a visit with one open all
// along is left out) and, where the allocator tells (not under the address
// sanitizer), the heap in use then. Every later visit of the same scene may not
// exceed the first visit's objects by more than a tenth (at least 32), nor its
// heap by more than kHeapAbove; the objects under persistent roots, noted as a
// scene is entered, may not exceed what the first scene that had any found by
// more than 32.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace platform {
class Run;
}

namespace soak {

class CostWatch {
 public:
  static constexpr std::size_t kObjectsAbove = 600;
  static constexpr double kHeapAbove = 24.0 * 1024 * 1024;

  explicit CostWatch(double max_frame_ms = 0) : max_frame_ms_(max_frame_ms) {}

  // After each frame of the soaked run, with its wall time.
  void frame(platform::Run& run, double wall_ms);
  // A new run starts: its scenes are new visits, its persistent objects its own.
  void new_run();

  const std::optional<std::string>& frame_problem() const { return frame_problem_; }
  const std::optional<std::string>& memory_problem() const { return memory_problem_; }
  double slowest_ms() const { return slowest_ms_; }
  const std::string& slowest_scene() const { return slowest_scene_; }
  static bool heap_measured();

 private:
  struct Visit {
    std::size_t objects = 0;
    std::size_t components = 0;
    std::size_t persistent = 0;
    double heap = 0;
  };
  void entered(platform::Run& run);
  void close_visit();

  double max_frame_ms_;
  std::string scene_;
  int frames_in_scene_ = 0;
  Visit entered_;
  Visit visit_;  // the fewest objects of the current visit
  std::map<std::string, Visit> first_visit_;
  std::optional<std::size_t> persistent_;
  double slowest_ms_ = 0;
  std::string slowest_scene_;
  std::optional<std::string> frame_problem_;
  std::optional<std::string> memory_problem_;
};

}  // namespace soak
