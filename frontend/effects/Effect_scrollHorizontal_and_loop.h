#pragma once
// An endless horizontal scroll: the object moves along its own x axis and jumps
// back to where it stood before its start offset once its world x passes max_x.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Effect_scrollHorizontal_and_loop : public platform::Component {
  MURKMOOR_COMPONENT(Effect_scrollHorizontal_and_loop, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Effect_scrollHorizontal_and_loop>& c);

  float speed = 10;
  float max_x = 10;
  float starting_pos_x = 0;
  bool random_pos = false;
  platform::Vec3 orig_position;

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
