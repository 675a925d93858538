#pragma once
// The town map once the town burns: its pictures tinted red and its candle
// flames taller.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class map_town_burn : public platform::Component {
  MURKMOOR_COMPONENT(map_town_burn, platform::Component)

 public:
  static void describe(platform::ClassBuilder<map_town_burn>& c);

  // Renderers carry no material of their own here: the burning look is the
  // tint it gives.
  platform::Color red_mat{1, 0.25f, 0.2f, 1};
  std::vector<platform::Ref<platform::SpriteRenderer>> red_mat_target;
  std::vector<platform::Ref<platform::Object>> candle_fire;
  int i = 0;

  void scene_start() override;
};

}  // namespace game
