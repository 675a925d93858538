#pragma once
// Click feedback: a tapped object is squeezed a little for a tenth of a second.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class effecto_click : public platform::Component {
  MURKMOOR_COMPONENT(effecto_click, platform::Component)

 public:
  static void describe(platform::ClassBuilder<effecto_click>& c);

  static constexpr float effect_time = 0.1f;

  platform::Ref<platform::Object> target;
  float scale_efecto_multypiler = 0.96f;
  platform::Vec3 scale_inicial{1, 1, 1};  // the scale before the squeeze
  platform::Vec3 scale_efecto{1, 1, 1};

  void click_effect(platform::Object* _target);
  void end_effect();

  void pointer_click() override { click_effect(&object()); }
};

}  // namespace game
