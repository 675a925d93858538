#pragma once
// The main menu's title: reads the save file and the slot screenshots again,
// starts the menu music, and on a tap (or after its timer) zooms the camera in
// and fades the slot panel in.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
class BoxCollider;
}  // namespace platform

namespace game {

class Effect_zoom_camera;

class start_click : public platform::Component {
  MURKMOOR_COMPONENT(start_click, platform::Component)

 public:
  static void describe(platform::ClassBuilder<start_click>& c);

  static constexpr int kSlots = 6;
  static constexpr float kSlotZoom = 5.4f;

  std::vector<platform::Ref<platform::SpriteRenderer>> sp_render_array;
  float alpha_init = 0;
  float speed_alpha = 1.5f;
  float expire_timer = 1;
  bool fade_in = false;
  std::vector<platform::Ref<platform::BoxCollider>> colliders;
  platform::Ref<platform::BoxCollider> self_collider;
  platform::Ref<Effect_zoom_camera> cam_zoom_script;
  bool has_click = false;
  std::vector<platform::SpriteRef> snapshots = std::vector<platform::SpriteRef>(kSlots);

  void on_create() override;
  void frame_update() override;
  void pointer_click() override { click(); }

  void load_snapshots();
  // The tap: slot colliders on, title collider off, zoom in, fade the panel in.
  void click();
  void change_alpha();
};

}  // namespace game
