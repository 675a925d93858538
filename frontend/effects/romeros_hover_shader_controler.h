#pragma once
// The publisher of the hover shaders' "_max_alpha".
#include "platform/core/component.h"

namespace game {

class romeros_hover_shader_controler : public platform::Component {
  MURKMOOR_COMPONENT(romeros_hover_shader_controler, platform::Component)

 public:
  static void describe(platform::ClassBuilder<romeros_hover_shader_controler>& c);

  // The object's animation may change it between frames.
  float _alpha_limit = 1;

  void set_values();
  void scene_start() override;
  void frame_update() override { set_values(); }
};

}  // namespace game
