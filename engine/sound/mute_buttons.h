#pragma once
// The options menu's mute toggles, one per sound channel; the indicator shows
// while the channel is muted.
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

class btn_mute_fx : public btn_mute {
  MURKMOOR_COMPONENT(btn_mute_fx, btn_mute)

 public:
  bool get_mute() override;
  void set_mute() override;
};

class btn_mute_voice : public btn_mute {
  MURKMOOR_COMPONENT(btn_mute_voice, btn_mute)

 public:
  bool get_mute() override;
  void set_mute() override;
};

class btn_mute_ambience : public btn_mute {
  MURKMOOR_COMPONENT(btn_mute_ambience, btn_mute)

 public:
  bool get_mute() override;
  void set_mute() override;
};

}  // namespace game
