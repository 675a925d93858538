#pragma once
// A ramp of the alpha of a list of sprites toward a target, at a rate per second.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class goto_alpha : public platform::Component {
  MURKMOOR_COMPONENT(goto_alpha, platform::Component)

 public:
  static void describe(platform::ClassBuilder<goto_alpha>& c);

  float target_alpha = 1;
  float speed_rate = 1;
  float current_alpha = 0;
  std::vector<platform::Ref<platform::SpriteRenderer>> sp_render;

  void refresh_alpha();
  // Also by name, for callers in layers that do not know this class.
  void set_target_alpha(float alpha) { target_alpha = alpha; }
  void scene_start() override;
  void frame_update() override { refresh_alpha(); }
};

}  // namespace game
