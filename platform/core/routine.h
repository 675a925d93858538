#pragma once
// Routines: coroutines owned by a component and resumed once per frame.
//   platform::Routine blink() { for (;;) { show(); co_await platform::wait_seconds(0.5f); } }
//   start_routine(blink());
// The first segment runs at once, inside start_routine. A routine stops when its
// object is deactivated or destroyed, or when it is stopped by hand.
#include <coroutine>
#include <functional>
#include <utility>

namespace platform {

struct RoutineWait {
  enum class Kind { none, frames, seconds, until } kind = Kind::none;
  int frames = 0;
  float seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Routine() = default;
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  void resume() {
    if (handle_ && !handle_.done()) handle_.resume();
  }
  RoutineWait& wait() { return handle_.promise().wait; }

 private:
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  std::coroutine_handle<promise_type> handle_;
};

// Awaitables.
struct WaitAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    h.promise().wait = std::move(wait);
  }
  void await_resume() const noexcept {}
};

// Resume in the next frame (n frames on).
inline WaitAwaiter next_frame(int frames = 1) {
  return {RoutineWait{RoutineWait::Kind::frames, frames < 1 ? 1 : frames, 0, {}}};
}
// Resume in the first frame whose time is at least t seconds after now.
inline WaitAwaiter wait_seconds(float t) {
  return {RoutineWait{RoutineWait::Kind::seconds, 0, t, {}}};
}
// Resume in the first frame (from the next one) where the condition holds.
inline WaitAwaiter wait_until(std::function<bool()> condition) {
  return {RoutineWait{RoutineWait::Kind::until, 0, 0, std::move(condition)}};
}

}  // namespace platform
