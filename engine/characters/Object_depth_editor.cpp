#include "engine/characters/Object_depth_editor.h"

namespace game {

// Removal is deferred to the end of the frame, so a character's depth component
// can still adopt this one's child list while the scene is created.
void Object_depth_editor::on_create() {
  object().remove_component(this);
}

MURKMOOR_REGISTER_COMPONENT(Object_depth_editor)

}  // namespace game
