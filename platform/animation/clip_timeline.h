#pragma once
// Which of a state's events fall inside one advance of its clip time.
//
// State time t runs from the entry time up by dt x speed per advance. An event at
// clip time e fires in the first advance whose window reaches it: the window is
// (before, after], and [before, after] in the first advance after the state was
// entered, so that an event at the entry time (0 for a plain entry) fires too.
// A looping clip places its events again at e + k x length for every pass k, so
// an event at the clip's end fires at the end of each pass, just before the
// next pass's event at 0. A clip that does not loop fires each event once.
#include <vector>

#include "platform/animation/animator_controller.h"

namespace platform {

struct DueEvent {
  float at;   // state time at which it falls
  int pass;   // loop pass (0 for the first)
  int index;  // into the state's events
};

// At most this many loop passes are walked in one advance.
inline constexpr int kMaxPassesPerAdvance = 1000;

std::vector<DueEvent> events_due(const AnimatorState& state, float before, float after,
                                 bool include_start);

}  // namespace platform
