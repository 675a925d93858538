#pragma once
// The local date and time. Fixed in tests (a start moment plus the run's time) and
// the machine's own clock in the executable.
#include <cstdint>
#include <string>

namespace platform {

class Run;

struct LocalDateTime {
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

class Clock {
 public:
  // 100-nanosecond ticks since 0001-01-01 00:00:00.
  static std::int64_t ticks_of(const LocalDateTime& t);
  static LocalDateTime from_ticks(std::int64_t ticks);

  explicit Clock(Run& run);
  LocalDateTime now() const;
  std::int64_t now_ticks() const;
  // Tests: the moment the run's time 0 stands for (the default is 2026-01-01 12:00:00).
  void set_start(const LocalDateTime& start);
  // The executable: read the machine's local clock.
  void use_system_clock(bool on) { system_ = on; }

 private:
  Run& run_;
  std::int64_t start_ticks_;
  bool system_ = false;
};

}  // namespace platform
