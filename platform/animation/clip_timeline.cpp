/*
 * Finds the events that fall in one advance of a state's time by placing them on each loop pass
 * the window can touch, then sorts the hits into firing order.
 */
#include "platform/animation/clip_timeline.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::vector<DueEvent> events_due(const AnimatorState& state, float before, float after,
                                 bool include_start) {
  std::vector<DueEvent> due;
  if (state.events.empty() || after < before) return due;
  auto inside = [&](float at) {
    return (at > before || (include_start && at == before)) && at <= after;
  };
  int first = 0;
  int last = 0;
  if (state.loop && state.length > 0) {
    // One pass back, for an event at the end of the pass that began before the window.
    first = std::max(0, static_cast<int>(std::floor(before / state.length)) - 1);
    last = static_cast<int>(std::floor(after / state.length));
    last = std::min(last, first + kMaxPassesPerAdvance);
  }
  for (int pass = first; pass <= last; ++pass)
    for (std::size_t i = 0; i < state.events.size(); ++i) {
      float at = static_cast<float>(pass) * state.length + state.events[i].time;
      if (inside(at)) due.push_back({at, pass, static_cast<int>(i)});
    }
  // With length 1, an event at 1 in pass 0 and one at 0 in pass 1 both fall at 1.0, and the lower
  // pass goes first. Stability keeps the listing order within a pass.
  std::stable_sort(due.begin(), due.end(), [](const DueEvent& a, const DueEvent& b) {
    if (a.at != b.at) return a.at < b.at;
    return a.pass < b.pass;
  });
  return due;
}

}  // namespace platform
