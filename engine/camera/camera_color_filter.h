#pragma once
// A full-view colour filter that pulses while a story event is recorded.
#include <string>

#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class camera_color_filter : public platform::Component {
  MURKMOOR_COMPONENT(camera_color_filter, platform::Component)

 public:
  static void describe(platform::ClassBuilder<camera_color_filter>& c);

  static constexpr float alpha_min = 0.22f;
  static constexpr float alpha_max = 0.28f;

  platform::Ref<platform::SpriteRenderer> sp_render;
  std::string event_active = "city_fire_enabled";
  float speed = 0.4f;
  platform::Vec2 _rect;

  // The alpha of the pulse at a shader-clock value.
  float pulse_alpha(float clock) const;

  void on_create() override;
  void frame_update() override;

 private:
  void cover_view();
  bool shown_ = false;  // the event was recorded when the filter was created
};

}  // namespace game
