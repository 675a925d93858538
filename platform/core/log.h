#pragma once
// The run's log sink and its trace of what a player would see and hear. Both keep
// their lines so tests can read them; a listener (the executable) may print them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { info, warning, error };

struct LogLine {
  LogLevel level;
  std::string text;
};

struct TraceLine {
  float time;
  std::string kind;  // "scene", "text", "choice", "sound", "voice", "file", ...
  std::string text;
};

class Log {
 public:
  void info(std::string text) { add(LogLevel::info, std::move(text)); }
  void warning(std::string text) { add(LogLevel::warning, std::move(text)); }
  void error(std::string text) { add(LogLevel::error, std::move(text)); }
  void add(LogLevel level, std::string text);

  void trace(std::string kind, std::string text);

  const std::vector<LogLine>& lines() const { return lines_; }
  const std::vector<TraceLine>& trace_lines() const { return trace_; }
  bool contains(std::string_view fragment) const;
  int count(std::string_view fragment) const;
  void clear();

  std::function<void(const LogLine&)> on_line;
  std::function<void(const TraceLine&)> on_trace;
  std::function<float()> time_source;

 private:
  std::vector<LogLine> lines_;
  std::vector<TraceLine> trace_;
};

}  // namespace platform
