#pragma once
// The numbered script a hotspot runs as the current sequence. Starting makes
// the hotspot the director and blocks input; ending clears the director first
// and only then frees input, because input stays blocked while any director is
// set. The counter is reset on every start, so a script that was left halfway
// (a scene change, a skipped line) never resumes at a stale step.
#include "engine/cutscenes/Idirectable.h"

namespace game {

class hotspot_step_script {
 public:
  // `owner` must be a component: it is stored as the current director.
  explicit hotspot_step_script(Idirectable& owner) : owner_(owner) {}

  void start(int first_step = 1);
  void end();
  // The step to run now; the counter moves on before the step runs, so a step
  // continued synchronously from inside itself cannot run twice.
  int take_step() { return step_++; }
  int next_step() const { return step_; }
  void jump_to(int step) { step_ = step; }
  // This script is the current sequence.
  bool running() const;

 private:
  Idirectable& owner_;
  int step_ = 1;
};

}  // namespace game
