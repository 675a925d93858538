#include "script_player.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/services/application.h"

namespace app {

using platform::Vec2;

ScriptPlayer::ScriptPlayer(platform::Run& run, std::optional<long long> frame_limit)
    : run_(run), limit_(frame_limit) {}

bool ScriptPlayer::step() {
  if (limit_ && frames_ >= *limit_) return false;
  if (run_.application().quit_requested()) return false;
  run_.step();
  ++frames_;
  return true;
}

bool ScriptPlayer::wait_until(double time) {
  while (run_.time_exact() + 1e-9 < time)
    if (!step()) return false;
  return true;
}

std::optional<Vec2> ScriptPlayer::to_screen(Vec2 point, bool world, const ScriptStep& s) {
  if (!world) return point;
  platform::Camera* camera = platform::Camera::main(run_);
  if (!camera) {
    run_.log().warning("script line " + std::to_string(s.line) +
                       ": no main camera to take a world point to the screen; skipped");
    return std::nullopt;
  }
  return camera->world_to_screen({point.x, point.y, 0}).xy();
}

bool ScriptPlayer::move_to(Vec2 point, bool world, const ScriptStep& s) {
  auto screen = to_screen(point, world, s);
  if (screen) run_.input().move_pointer(*screen);
  return screen.has_value();
}

bool ScriptPlayer::press_at(Vec2 point, bool world, const ScriptStep& s) {
  if (!move_to(point, world, s)) return false;
  run_.input().press();
  return true;
}

bool ScriptPlayer::play(const std::vector<ScriptStep>& steps) {
  using Kind = ScriptStep::Kind;
  for (const ScriptStep& s : steps) {
    switch (s.kind) {
      case Kind::wait:
        if (!wait_until(run_.time_exact() + s.seconds)) return false;
        break;
      case Kind::at:
        if (!wait_until(s.seconds)) return false;
        break;
      case Kind::idle:
        if (!until_idle(s.seconds)) {
          if (limit_ && frames_ >= *limit_) return false;
          if (run_.application().quit_requested()) return false;
          run_.log().warning("script line " + std::to_string(s.line) + ": not idle within " +
                             std::to_string(s.seconds) + " s; going on");
        }
        break;
      case Kind::tap:
        // The press shows in one frame, the release in the next.
        if (press_at(s.from, s.world, s)) {
          if (!step()) return false;
          run_.input().release();
        }
        if (!step()) return false;
        break;
      case Kind::drag: {
        if (!press_at(s.from, s.world, s)) break;
        if (!step()) return false;
        double start = run_.time_exact();
        while (run_.time_exact() + 1e-9 < start + s.seconds) {
          float t = static_cast<float>(
              std::clamp((run_.time_exact() + run_.delta_time() - start) / s.seconds, 0.0, 1.0));
          move_to(s.from + (s.to - s.from) * t, s.world, s);
          if (!step()) return false;
        }
        move_to(s.to, s.world, s);
        run_.input().release();
        if (!step()) return false;
        break;
      }
      case Kind::key:
        run_.input().press_key(s.key);
        if (!step()) return false;
        run_.input().release_key(s.key);
        if (!step()) return false;
        break;
    }
  }
  return true;
}

bool ScriptPlayer::until_idle(double seconds) {
  // Idle: no scene load pending and nothing traced for one second of game time.
  const double quiet = 1.0;
  const double give_up = run_.time_exact() + seconds;
  std::size_t traced = run_.log().trace_lines().size();
  double quiet_since = run_.time_exact();
  while (true) {
    if (run_.scenes().loading() || run_.log().trace_lines().size() != traced) {
      traced = run_.log().trace_lines().size();
      quiet_since = run_.time_exact();
    } else if (run_.time_exact() + 1e-9 >= quiet_since + quiet) {
      return true;
    }
    if (run_.time_exact() + 1e-9 >= give_up) return false;
    if (!step()) return false;
  }
}

void ScriptPlayer::run_to_limit() {
  if (!limit_) return;
  while (step()) {
  }
}

}  // namespace app
