/*
 * Appends log and trace lines to two separate lists and passes each new line to its listener, if
 * set.
 */
#include "platform/core/log.h"

namespace platform {

void Log::add(LogLevel level, std::string text) {
  lines_.push_back({level, std::move(text)});
  if (on_line) on_line(lines_.back());
}

void Log::trace(std::string kind, std::string text) {
  // Without a time source the line is stamped 0.
  trace_.push_back({time_source ? time_source() : 0.0f, std::move(kind), std::move(text)});
  if (on_trace) on_trace(trace_.back());
}

bool Log::contains(std::string_view fragment) const {
  return count(fragment) > 0;
}

int Log::count(std::string_view fragment) const {
  int n = 0;
  // Trace lines are not searched; an empty fragment matches every log line.
  for (const auto& line : lines_)
    if (line.text.find(fragment) != std::string::npos) ++n;
  return n;
}

void Log::clear() {
  lines_.clear();
  trace_.clear();
}

}  // namespace platform
