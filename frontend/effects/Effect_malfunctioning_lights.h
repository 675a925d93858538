#pragma once
// A malfunctioning light: after a randomised interval, a burst of blinks out of
// the sprite's resting state, each blink held for a flicker time and followed
// by one frame at rest.
#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Effect_malfunctioning_lights : public platform::Component {
  MURKMOOR_COMPONENT(Effect_malfunctioning_lights, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_malfunctioning_lights>& c);

  bool inverse_effect = false;
  int number_of_blinks = 1;
  float effect_time_frecuency = 1;
  float effect_time_variation = 0.1f;
  float fliker_time = 0.1f;
  platform::Ref<platform::SpriteRenderer> sp_render;

  float time_step_actual = 0;
  float time_step_goal = 0;
  float fliker_time_actual = 0;
  int blinks_fired = 0;

  // Restarts the interval.
  void set_timer();
  void scene_start() override;
  void frame_update() override;

 private:
  // Shown is the sprite drawn (its renderer enabled).
  bool resting() const;
  void show_resting(bool rest);
};

}  // namespace game
