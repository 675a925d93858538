#pragma once
// A hotspot marker: a small icon over a hotspot (an arrow over a door) that
// fades in while the show-hotspots button is used and fades out three seconds
// after the pointer leaves it.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class Interactable_object;

class Hotspot_fade_in_and_out : public platform::Component {
  MURKMOOR_COMPONENT(Hotspot_fade_in_and_out, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Hotspot_fade_in_and_out>& c);

  float effect_speed = 5;  // alpha per second
  float alpha_destination = 0;
  float alpha_actual = 0;
  float time_to_hide = 0;  // seconds before the fade-out starts; 0 or less: none running
  platform::Ref<platform::SpriteRenderer> sp_render;
  bool prevent_deformation = false;  // unit world size whatever the parents' scale
  platform::Ref<Interactable_object> parent_script;
  float original_rotation = 0;
  platform::Vec3 original_scale{1, 1, 1};

  virtual void show();
  virtual void hide();
  void change_sprite(platform::SpriteRef sprite);

  void scene_start() override;
  void frame_update() override;

 private:
  void keep_unit_size();
};

}  // namespace game
