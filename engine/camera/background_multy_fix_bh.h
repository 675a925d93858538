#pragma once
// The editor's split of one background into three child sprites, each
// taking the sorting of the parent.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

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
