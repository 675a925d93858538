#pragma once
// The options menu's mute toggle of the music channel, and the base of the
// other channels' toggles; the indicator shows while the channel is muted.
#include "platform/core/component.h"

namespace game {

// The music channel's toggle; the base of the other three.
class btn_mute : public platform::Component {
  MURKMOOR_COMPONENT(btn_mute, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_mute>& c);

  platform::Ref<platform::Object> indicator;

  // The channel's mute flag.
  virtual bool get_mute();
  // Flips it.
  virtual void set_mute();
  void check_state();

  void scene_start() override { check_state(); }
  void pointer_click() override;
};

}  // namespace game
