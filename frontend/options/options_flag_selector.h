#pragma once
// The flag of the selected text language (or voice language) beside the options
// menu's language arrows, checked when it starts and every frame. The first check
// with language 0 puts up nothing (the last index starts at 0), so the sprite the
// scene gives the renderer must be the first flag.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class options_flag_selector : public platform::Component {
  MURKMOOR_COMPONENT(options_flag_selector, platform::Component)

 public:
  static void describe(platform::ClassBuilder<options_flag_selector>& c);

  std::vector<platform::SpriteRef> flags;  // one per language index
  bool text_flag = true;                   // false: the voice language
  int flag_indx = 0;                       // the index read last
  int last_indx = 0;                       // the index whose flag was put up last
  platform::Ref<platform::SpriteRenderer> sp_render;

  void scene_start() override;
  void frame_update() override { check_flag_change(); }
  void check_flag_change();
};

}  // namespace game
