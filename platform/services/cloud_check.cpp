/*
 * Queues dependency checks and answers them from advance, each with the delay and status in force
 * when it was requested.
 */
#include "platform/services/cloud_check.h"

#include <string>

#include "platform/core/run.h"

namespace platform {

CloudCheck::CloudCheck(Run& run) : run_(run) {}

void CloudCheck::check_and_fix_dependencies(Continuation continuation) {
  ++started_;
  pending_.push_back({std::move(continuation), delay_frames_, status_});
}

void CloudCheck::advance(float /*dt*/) {
  // Checks started by a continuation wait for later frames.
  std::vector<Pending> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->frames_left <= 0) {
      // Due checks leave pending_ before any continuation runs, because a continuation may start a
      // check and grow the vector being walked.
      due.push_back(std::move(*it));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    run_.log().info("cloud services: dependency check finished with status " +
                    std::to_string(p.status));
    if (p.continuation) p.continuation(p.status);
  }
}

}  // namespace platform
