#pragma once
// A breathing light: scale and/or alpha follow an eased ping-pong between a
// fraction of the start scale and the start scale.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Effect_light_breath : public platform::Component {
  MURKMOOR_COMPONENT(Effect_light_breath, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_light_breath>& c);

  bool random_start = true;
  bool animate_size = true;
  bool animate_alpha = false;
  float relative_min_scale = 0.5f;
  float effect_point_in_time = 1;
  float speed_effect = 1;

  float scale_max = 0, scale_min = 0;
  float time_passed_step = 0;
  platform::Ref<platform::SpriteRenderer> sp_render;
  platform::Vec3 scale_actual;

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
