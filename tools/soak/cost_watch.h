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
// Memory, from scene visit to scene visit: two frames after a scene activates,
// the live objects, the objects under persistent roots and, where the allocator
// tells (not under the address sanitizer), the heap in use are noted. On every
// later visit of the same scene the objects may not exceed the first visit's by
// more than a tenth (at least 32), the persistent objects may not exceed what the
// first story scene found, and the heap may not exceed the first visit's by more
// than kHeapAbove.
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
  void visited(platform::Run& run, const std::string& scene);

  double max_frame_ms_;
  std::string scene_;
  int frames_in_scene_ = 0;
  Visit entered_;
  std::map<std::string, Visit> first_visit_;
  std::optional<std::size_t> persistent_;
  double slowest_ms_ = 0;
  std::string slowest_scene_;
  std::optional<std::string> frame_problem_;
  std::optional<std::string> memory_problem_;
};

}  // namespace soak
