#pragma once
// The difficulty scene's buttons: the cat choice switches cat mode on for the
// new game (and records it in the game, so that loading it restores it); both
// choices go on to the intro movie.
#include "platform/core/component.h"

namespace game {

class bnt_choose_diff : public platform::Component {
  MURKMOOR_COMPONENT(bnt_choose_diff, platform::Component)

 public:
  static void describe(platform::ClassBuilder<bnt_choose_diff>& c);

  static constexpr const char* cat_mode_event = "cat_mode_event";

  void choose_diff_hard();
  void continue_to_next_scene();
};

}  // namespace game
