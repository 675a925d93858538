#pragma once
// The scene editor's sorting helper; it has no part in the running game.
#include "engine/characters/Object_depth.h"

namespace game {

// The scene editor's sorting helper; it has no part in the running game.
class Object_depth_editor : public Object_depth {
  MURKMOOR_COMPONENT(Object_depth_editor, Object_depth)

 public:
  void on_create() override;
  void scene_start() override {}
};

}  // namespace game
