#pragma once
// The draw order of a moving thing: it re-sorts whenever its centre has moved,
// and may adopt the child sprites of an editor helper.
#include "engine/characters/Object_depth.h"

namespace game {

class Object_depth_editor;

class Character_depth : public Object_depth {
  MURKMOOR_COMPONENT(Character_depth, Object_depth)

 public:
  static void describe(platform::ClassBuilder<Character_depth>& c);

  platform::Ref<Object_depth_editor> childs_sp_editor;

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
