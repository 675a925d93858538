/*
 * Records each service request with the run's frame, then works out an answer from the configured
 * flags and hands it to the callback. reachable gates the answers on availability and activation,
 * and answer either calls back at once or queues a closure in pending_, which advance and
 * flush_callbacks deliver. activate must succeed before a request can answer true. A result is
 * fixed at the call, so later flag changes do not alter a queued answer.
 */
#include "platform/services/game_services.h"

#include <algorithm>

#include "platform/core/run.h"

namespace platform {

GameServices::GameServices(Run& run) : run_(run) {}

bool GameServices::reachable(const char* what) {
  if (unavailable_) {
    run_.log().warning(std::string("game services: ") + what + " refused: unavailable");
    return false;
  }
  if (!activated_) {
    run_.log().warning(std::string("game services: ") + what + " before activation");
    return false;
  }
  return true;
}

void GameServices::answer(Callback callback, bool result) {
  // Calling an empty std::function throws, so an empty callback is dropped here.
  if (!callback) return;
  if (deferred_) {
    pending_.push_back([callback = std::move(callback), result] { callback(result); });
  } else {
    callback(result);
  }
}

void GameServices::activate() {
  calls_.push_back({CallKind::activate, {}, 0, 0, run_.frame_count()});
  if (unavailable_) {
    run_.log().warning("game services: activate refused: unavailable");
    return;
  }
  activated_ = true;
}

bool GameServices::is_signed_in() {
  calls_.push_back({CallKind::is_signed_in, {}, 0, 0, run_.frame_count()});
  return !unavailable_ && activated_ && signed_in_;
}

void GameServices::sign_in(Callback callback) {
  calls_.push_back({CallKind::sign_in, {}, 0, 0, run_.frame_count()});
  // reachable comes first so that a refusal is logged whatever the configured result is.
  bool ok = reachable("sign_in") && sign_in_result_;
  if (!deferred_) {
    // Set before the callback so that it already sees the new state; a failed attempt does not
    // sign the user out.
    signed_in_ = signed_in_ || ok;
    answer(std::move(callback), ok);
    return;
  }
  // The user counts as signed in once the answer arrives.
  pending_.push_back([this, callback = std::move(callback), ok] {
    // This closure is queued even for an empty callback, which answer would drop, because it must
    // also update signed_in_.
    signed_in_ = signed_in_ || ok;
    if (callback) callback(ok);
  });
}

void GameServices::report_progress(const std::string& id, double percent, Callback callback) {
  calls_.push_back({CallKind::report_progress, id, percent, 0, run_.frame_count()});
  answer(std::move(callback), reachable("report_progress") && report_result_);
}

void GameServices::increment_achievement(const std::string& id, int steps, Callback callback) {
  calls_.push_back({CallKind::increment_achievement, id, 0, steps, run_.frame_count()});
  answer(std::move(callback), reachable("increment_achievement") && increment_result_);
}

void GameServices::show_achievements_ui() {
  calls_.push_back({CallKind::show_achievements_ui, {}, 0, 0, run_.frame_count()});
  if (reachable("show_achievements_ui")) run_.log().trace("services", "achievements screen");
}

int GameServices::count(CallKind kind) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                        [kind](const Call& c) { return c.kind == kind; }));
}

void GameServices::advance(float /*dt*/) {
  flush_callbacks();
}

void GameServices::flush_callbacks() {
  // Callbacks queued by these callbacks wait for the next delivery.
  std::vector<std::function<void()>> due;
  // The swap leaves pending_ empty and free to grow while due is walked.
  due.swap(pending_);
  for (auto& deliver : due) deliver();
}

}  // namespace platform
