#pragma once
// The flying icon of a received item: it shows at the player character, waits,
// glides into the inventory panel while it slows down, and fades out.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

namespace game {

class show_item_bh : public platform::Component {
  MURKMOOR_COMPONENT(show_item_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<show_item_bh>& c);

  platform::Ref<platform::SpriteRenderer> sp_render;
  float time_acum = 0;  // seconds alive
  float alpha_speed = 5;
  float move_speed = 5;
  float time_to_escape = 0.8f;
  float time_to_destroy = 1.6f;
  float time_to_fade = 0.1f;
  float soft_speed = 0;
  platform::Vec2 target_posi;
  bool fade = true;  // true: fading in

  // Starts the icon `delay` seconds late; gives when the next icon may start
  // (0 when this one cannot be shown and is discarded).
  float init(platform::SpriteRef sprite, float delay, float increment);

  void frame_update() override;

 private:
  platform::Vec3 start_point() const;
};

}  // namespace game
