/*
 * Plays script steps in order, advancing the run one frame at a time. Every frame goes through
 * step(), which checks the frame limit and a quit request, runs the frame and lets the story
 * record poll. Pointer, key and waiting steps are handled here; steps that name game objects go to
 * the play commands, which call back into this player for their frames, and expectations are
 * checked against the record. A false from step() travels up as a cut-short result and ends the
 * play.
 */
#include "script_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game_state.h"
#include "platform/camera/camera.h"
#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/services/application.h"
#include "story_record.h"

namespace app {

using platform::Vec2;

ScriptPlayer::ScriptPlayer(platform::Run& run, std::optional<long long> frame_limit,
                           StoryRecord& record)
    : run_(run),
      limit_(frame_limit),
      record_(record),
      commands_(run, *this),
      expectations_(run, record) {}

bool ScriptPlayer::cut_short() const {
  // Without a limit only a quit request cuts the run short; a limit of 0 does so before the first
  // frame.
  return (limit_ && frames_ >= *limit_) || run_.application().quit_requested();
}

bool ScriptPlayer::step() {
  if (cut_short()) return false;
  run_.step();
  ++frames_;
  // Polled after the frame, so the record sees the state that frame left behind.
  record_.poll();
  return true;
}

bool ScriptPlayer::tap_screen(Vec2 pixels) {
  // The press shows in one frame, the release in the next.
  run_.input().move_pointer(pixels);
  run_.input().press();
  if (!step()) return false;
  run_.input().release();
  return step();
}

bool ScriptPlayer::wait_until(double time) {
  // The small tolerance absorbs rounding in the summed frame times, which could otherwise cost an
  // extra frame. A time already reached passes without a frame.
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
  // False means nothing was pressed, so the caller has nothing to release.
  if (!move_to(point, world, s)) return false;
  run_.input().press();
  return true;
}

StepResult ScriptPlayer::run_step(const ScriptStep& s) {
  using Kind = ScriptStep::Kind;
  auto go_on = [](bool stepped) { return stepped ? StepResult::ok() : StepResult::cut(); };
  switch (s.kind) {
    case Kind::wait:
      return go_on(wait_until(run_.time_exact() + s.seconds));
    case Kind::at:
      return go_on(wait_until(s.seconds));
    case Kind::idle: {
      std::string busy;
      // until_idle() returns false for a timeout and for a cut-short run alike, so cut_short()
      // tells them apart. A timeout is only a warning and the play goes on.
      if (!until_idle(s.seconds, &busy)) {
        if (cut_short()) return StepResult::cut();
        char bound[32];
        std::snprintf(bound, sizeof bound, "%g", s.seconds);
        run_.log().warning("script line " + std::to_string(s.line) + ": not idle within " + bound +
                           " s (" + busy + "); going on");
      }
      return StepResult::ok();
    }
    case Kind::tap:
      if (press_at(s.from, s.world, s)) {
        if (!step()) return StepResult::cut();
        run_.input().release();
      }
      // Shows the release, and also runs when the point could not be placed: a skipped tap still
      // takes one frame, whereas a skipped drag takes none.
      return go_on(step());
    case Kind::drag: {
      if (!press_at(s.from, s.world, s)) return StepResult::ok();
      if (!step()) return StepResult::cut();
      double start = run_.time_exact();
      while (run_.time_exact() + 1e-9 < start + s.seconds) {
        // Adding delta_time() puts the pointer one frame's share ahead: in a 0.5 s drag with 0.1 s
        // frames the first move uses t = 0.2 and the fifth 1.0. A drag of 0 seconds never enters
        // the loop, so the division is not reached.
        float t = static_cast<float>(
            std::clamp((run_.time_exact() + run_.delta_time() - start) / s.seconds, 0.0, 1.0));
        // The point is converted anew each frame, so a drag between world points stays right while
        // the camera moves.
        move_to(s.from + (s.to - s.from) * t, s.world, s);
        if (!step()) return StepResult::cut();
      }
      // Puts the pointer exactly on the end point before the release, whatever the last t was.
      move_to(s.to, s.world, s);
      run_.input().release();
      return go_on(step());
    }
    case Kind::key:
      run_.input().press_key(s.key);
      if (!step()) return StepResult::cut();
      run_.input().release_key(s.key);
      return go_on(step());
    case Kind::tap_object:
      return commands_.tap(s.name);
    case Kind::verb:
      return commands_.verb(s.verb, s.name);
    case Kind::use_item:
      return commands_.use_item(s.item, s.name);
    case Kind::combine:
      return commands_.combine(s.item, s.other_item);
    case Kind::examine:
      return commands_.examine(s.item);
    case Kind::choose:
      return commands_.choose(s.key);
    case Kind::skip:
      return commands_.skip();
    case Kind::type:
      return commands_.type(s.typed, s.name);
    // Checked on the spot, without running a frame.
    case Kind::expect: {
      std::string found = expectations_.check(s.expect);
      return found.empty() ? StepResult::ok() : StepResult::fail(found);
    }
  }
  return StepResult::ok();
}

ScriptPlayer::End ScriptPlayer::play(const std::vector<ScriptStep>& steps) {
  for (const ScriptStep& s : steps) {
    StepResult r = run_step(s);
    if (r.kind == StepResult::Kind::cut_short) return End::cut_short;
    if (r.kind == StepResult::Kind::failed) {
      failure_ = "line " + std::to_string(s.line) + ": " + s.text + ": " + r.found;
      return End::failed;
    }
  }
  return End::finished;
}

bool ScriptPlayer::until_idle(double seconds, std::string* busy) {
  const double quiet = 1.0;
  const double give_up = run_.time_exact() + seconds;
  // Counted from the call, so a full quiet second must pass even if the game is idle already. If
  // it is last seen busy at 3.0 s, the wait succeeds at 4.0 s.
  double quiet_since = run_.time_exact();
  while (true) {
    std::string reason = busy_reason(run_);
    if (!reason.empty()) {
      if (busy) *busy = reason;
      quiet_since = run_.time_exact();
    } else if (run_.time_exact() + 1e-9 >= quiet_since + quiet) {
      return true;
    }
    // Tested after the quiet check, so a bound of exactly one second can still succeed; a shorter
    // bound cannot.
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
