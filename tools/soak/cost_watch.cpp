/*
 * Splits a run into scene visits and keeps a description of the first frame problem and the first
 * memory problem it meets. frame() closes a visit when the active scene's name changes, lets
 * entered() take the baseline on the second counted frame, and afterwards lowers the visit's
 * minimum. close_visit() then compares that minimum with the scene's first visit. new_run() must
 * separate two runs, or scenes of one would be measured against the other; problems and the
 * slowest frame survive it.
 */
#include "tools/soak/cost_watch.h"

#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/characters/Control_Player_Input.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"

namespace soak {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapMeasured = false;
#else
constexpr bool kHeapMeasured = true;
#endif
#else
constexpr bool kHeapMeasured = true;
#endif

// Large blocks are mapped outside the arenas, so their bytes (hblkhd) are added to those in use
// within them (uordblks).
double heap_in_use() {
  if constexpr (!kHeapMeasured) return 0;
  struct mallinfo2 m = mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

std::size_t objects_under(const platform::Object& o) {
  std::size_t n = 1;
  for (const platform::Object* c : o.children()) n += objects_under(*c);
  return n;
}

// The objects under persistent roots, bare ones included.
std::size_t persistent_objects(platform::Run& run) {
  std::size_t n = 0;
  for (const platform::Object* root : run.roots())
    if (root->persistent()) n += objects_under(*root);
  return n;
}

// Nothing in front of the scene under the camera but the click catcher: no
// options panel, prompt or book open.
bool camera_clear(platform::Run& run) {
  platform::Camera* camera = platform::Camera::main(run);
  if (!camera) return true;
  // With no catcher, any active child of the camera counts as something open.
  const game::Control_Player_Input* catcher = game::root::state().player_input_controller.get();
  for (const platform::Object* c : camera->object().children())
    if (!c->destroying() && c->active_in_hierarchy() && !(catcher && c == &catcher->object()))
      return false;
  return true;
}

std::string count(std::size_t n) {
  return std::to_string(n);
}

}  // namespace

bool CostWatch::heap_measured() {
  return kHeapMeasured;
}

void CostWatch::new_run() {
  // Has to come first: it judges the last visit of the ending run, which needs the scene name and
  // first visits cleared below.
  close_visit();
  scene_.clear();
  frames_in_scene_ = 0;
  first_visit_.clear();
  persistent_.reset();
}

void CostWatch::frame(platform::Run& run, double wall_ms) {
  const std::string& scene = run.scenes().active_scene_name();
  if (wall_ms > slowest_ms_) {
    slowest_ms_ = wall_ms;
    slowest_scene_ = scene;
  }
  // A bound of zero or less switches this check off, and a frame exactly at the bound passes.
  if (max_frame_ms_ > 0 && wall_ms > max_frame_ms_ && !frame_problem_)
    frame_problem_ = "a frame in '" + scene + "' took " + std::to_string(std::lround(wall_ms)) +
                     " ms of wall time, more than the bound of " +
                     std::to_string(std::lround(max_frame_ms_));
  if (scene != scene_) {
    // close_visit files the visit under scene_, so the old name must stay in place until it
    // returns.
    close_visit();
    frames_in_scene_ = 0;
    scene_ = scene;
  }
  // Frames spent loading are not counted, so the baseline waits for the second frame after loading
  // ends.
  if (run.scenes().loading()) return;
  ++frames_in_scene_;
  if (frames_in_scene_ == 2) {
    entered(run);
    return;
  }
  if (frames_in_scene_ < 2) return;
  const std::size_t objects = run.object_count();
  // The fewest objects of the visit while nothing is open in front of it: what
  // it keeps, without the panels and lines that come and go.
  if (objects < visit_.objects && camera_clear(run)) {
    // The heap is read at the moment of the fewest objects, so both figures describe the same
    // state of the scene.
    visit_.objects = objects;
    visit_.heap = heap_in_use();
  }
  // A scene entered with 400 objects may hold 1000; the 1001st is reported.
  if (!frame_problem_ && objects > entered_.objects + kObjectsAbove)
    frame_problem_ = "the scene '" + scene + "' holds " + count(objects) +
                     " live objects, more than the " + count(entered_.objects) +
                     " it was entered with and " + count(kObjectsAbove) + " besides";
}

void CostWatch::entered(platform::Run& run) {
  Visit now;
  now.objects = run.object_count();
  now.persistent = persistent_objects(run);
  now.heap = heap_in_use();
  entered_ = now;
  visit_ = now;
  // Something is open already, so this count would be too high to serve as a minimum. The largest
  // value lets the first clear frame replace it, and close_visit drops the visit if none comes.
  if (!camera_clear(run)) visit_.objects = std::numeric_limits<std::size_t>::max();
  // The visit is set up before this return because the object check in frame() still needs
  // entered_ after a memory problem.
  if (memory_problem_) return;
  if (!persistent_) {
    if (now.persistent > 0) persistent_ = now.persistent;
  } else if (now.persistent > *persistent_ + 32) {
    memory_problem_ = "the persistent objects grew from " + count(*persistent_) + " to " +
                      count(now.persistent) + " by the scene '" + scene_ + "'";
  }
}

void CostWatch::close_visit() {
  // Below two frames entered() has not run for this scene, and visit_ still holds an earlier
  // visit. Zeroing the counter next makes a repeated call harmless.
  if (frames_in_scene_ < 2 || scene_.empty()) return;
  frames_in_scene_ = 0;
  // A visit with something open in front of it all along tells nothing.
  if (memory_problem_ || visit_.objects == std::numeric_limits<std::size_t>::max()) return;
  auto first = first_visit_.find(scene_);
  if (first == first_visit_.end()) {
    first_visit_[scene_] = visit_;
    return;
  }
  const Visit& was = first->second;
  // A first visit with 200 objects allows 232, since a tenth is below 32; one with 1000 allows
  // 1100. The first visit stays the reference, so slow growth over many visits adds up until it
  // shows.
  const std::size_t margin = std::max<std::size_t>(32, was.objects / 10);
  if (visit_.objects > was.objects + margin)
    memory_problem_ = "the scene '" + scene_ + "' kept at least " + count(visit_.objects) +
                      " objects through a later visit, " + count(was.objects) +
                      " through the first";
  else if (kHeapMeasured && visit_.heap > was.heap + kHeapAbove)
    memory_problem_ = "the heap in use grew from " + std::to_string(was.heap / 1048576) +
                      " MiB to " + std::to_string(visit_.heap / 1048576) +
                      " MiB between visits of '" + scene_ + "'";
}

}  // namespace soak
