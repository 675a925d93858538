#pragma once
// A local stand-in for the game services of the touch build (sign-in, achievement
// progress, the achievements screen). Every call is recorded; results are set by
// the test, and callbacks come either during the call or at the next advance.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class Run;

class GameServices {
 public:
  using Callback = std::function<void(bool)>;

  enum class CallKind {
    activate,
    is_signed_in,
    sign_in,
    report_progress,
    increment_achievement,
    show_achievements_ui
  };
  struct Call {
    CallKind kind;
    std::string id;       // achievement id, when there is one
    double percent = 0;   // report_progress
    int steps = 0;        // increment_achievement
    long long frame = 0;  // the run's frame count at the call
  };

  explicit GameServices(Run& run);

  void activate();
  bool activated() const { return activated_; }
  bool is_signed_in();
  void sign_in(Callback callback);
  void report_progress(const std::string& id, double percent, Callback callback);
  void increment_achievement(const std::string& id, int steps, Callback callback);
  void show_achievements_ui();

  // Delivers the deferred callbacks, in the order they were queued.
  void advance(float dt);

  // Configuration for tests.
  void set_sign_in_result(bool ok) { sign_in_result_ = ok; }
  void set_report_result(bool ok) { report_result_ = ok; }
  void set_increment_result(bool ok) { increment_result_ = ok; }
  void set_signed_in(bool on) { signed_in_ = on; }
  // Deferred: callbacks wait for the next advance instead of coming during the call.
  void set_deferred(bool on) { deferred_ = on; }
  // Unavailable: nothing is reached; every callback answers false.
  void set_unavailable(bool on) { unavailable_ = on; }

  const std::vector<Call>& calls() const { return calls_; }
  int count(CallKind kind) const;
  std::size_t pending_callbacks() const { return pending_.size(); }
  // Delivers the queued callbacks now.
  void flush_callbacks();

 private:
  bool reachable(const char* what);
  void answer(Callback callback, bool result);

  Run& run_;
  bool activated_ = false;
  bool signed_in_ = false;
  bool sign_in_result_ = true;
  bool report_result_ = true;
  bool increment_result_ = true;
  bool deferred_ = false;
  bool unavailable_ = false;
  std::vector<Call> calls_;
  std::vector<std::function<void()>> pending_;
};

}  // namespace platform
