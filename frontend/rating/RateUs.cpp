/*
 * Takes the player's answer to the rating prompt. Each button handler passes its state to
 * answer(), which sets it on the root and then saves it, and finally destroys the prompt's object.
 */
#include "frontend/rating/RateUs.h"

#include "engine/names/preference_keys.h"
#include "engine/root/root.h"
#include "frontend/rating/store_page.h"
#include "platform/run.h"
#include "platform/services/application.h"
#include "platform/services/preferences.h"

namespace game {

namespace {
// These numbers are written to the preferences, so changing one changes what already stored
// answers mean.
constexpr int kRated = 1;
constexpr int kLater = 0;
constexpr int kDeclined = 2;
}  // namespace

void RateUs::describe(platform::ClassBuilder<RateUs>& c) {
  c.op("on_now", &RateUs::on_now)
      .op("on_later", &RateUs::on_later)
      .op("on_no", &RateUs::on_no)
      .op("save_rate_us_state", &RateUs::save_rate_us_state);
}

void RateUs::answer(int state) {
  // Set before saving, because the save reads the state back from the root. With no root, only the
  // error is logged.
  if (root* host = root::state().instance.get()) host->set_rate_us_state(state);
  save_rate_us_state();
}

void RateUs::save_rate_us_state() {
  root* host = root::state().instance.get();
  if (!host) {
    run().log().error("rating prompt: no root to take the answer");
    return;
  }
  run().prefs().set_int(pref::rate_us_state, host->rate_us_state());
}

void RateUs::on_now() {
  answer(kRated);
  // The state is written before the page is asked for; nothing says whether it opened.
  if (const auto& address = store_page::address()) run().application().open_url(*address);
  object().destroy();
}

void RateUs::on_later() {
  answer(kLater);
  object().destroy();
}

void RateUs::on_no() {
  answer(kDeclined);
  object().destroy();
}

MURKMOOR_REGISTER_COMPONENT(RateUs)

}  // namespace game
