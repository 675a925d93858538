/*
 * Polls the root's rating state and turns one value into one delayed prompt.
 */
#include "frontend/rating/RateUsListner.h"

#include "engine/root/root.h"

namespace game {

namespace {
constexpr int kAskNow = 3;
constexpr int kNotAsked = 0;
constexpr float kEndPromptDelay = 3;
}  // namespace

void RateUsListner::frame_update() {
  root* host = root::state().instance.get();
  if (!host || host->rate_us_state() != kAskNow) return;
  // Going from 3 back to 0 first keeps the next frame from asking again.
  host->set_rate_us_state(kNotAsked);
  root::create_rate_us(true, kEndPromptDelay);
}

MURKMOOR_REGISTER_COMPONENT(RateUsListner)

}  // namespace game
