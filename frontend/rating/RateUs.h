#pragma once
// The rating prompt, on the root of its template: three answers bound to its
// buttons, each setting and storing the rating state and removing the prompt.
#include "platform/core/component.h"

namespace game {

class RateUs : public platform::Component {
  MURKMOOR_COMPONENT(RateUs, platform::Component)

 public:
  static void describe(platform::ClassBuilder<RateUs>& c);

  // Rated: never asked again; opens the app's store page.
  void on_now();
  // Put off: the next chapter end asks again.
  void on_later();
  // Declined: only the end of a game asks again.
  void on_no();
  // The preference "rate_us_state" takes the root's rating state (no flush).
  void save_rate_us_state();

 private:
  void answer(int state);
};

}  // namespace game
