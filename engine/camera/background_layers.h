#pragma once
// Backgrounds that move with the camera: by a parallax factor, fixed to the
// view, and the editor's split of one background into three child sprites.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class parallax_background_bh : public platform::Component {
  MURKMOOR_COMPONENT(parallax_background_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<parallax_background_bh>& c);

  float parallax_strenght = 0;
  platform::Vec2 _new_position;

  void scene_start() override { follow(); }
  void frame_update() override { follow(); }

 private:
  void follow();
};

class stationary_background_bh : public platform::Component {
  MURKMOOR_COMPONENT(stationary_background_bh, platform::Component)

 public:
  void scene_start() override;
};

class background_multy_fix_bh : public platform::Component {
  MURKMOOR_COMPONENT(background_multy_fix_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<background_multy_fix_bh>& c);

  static constexpr const char* child_name = "background_split_";
  static constexpr int q_childs = 3;

  std::vector<platform::Ref<platform::Object>> gos;
  platform::Ref<platform::SpriteRenderer> sp_rend;
  std::vector<platform::SpriteRef> Back_sprites;

  // Editor action.
  void Fix_back();
  static void Set_sprite(platform::SpriteRenderer* sp_rend, const platform::SpriteRef& sp);
};

}  // namespace game
