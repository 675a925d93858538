/*
 * Takes over the sprite list of an assigned helper at creation, then asks for a new sorting order
 * on frames where the centre's position differs from the stored one.
 */
#include "engine/characters/Character_depth.h"

#include "engine/characters/Object_depth_editor.h"

namespace game {

void Character_depth::describe(platform::ClassBuilder<Character_depth>& c) {
  c.field("childs_sp_editor", &Character_depth::childs_sp_editor);
}

void Character_depth::on_create() {
  if (Object_depth_editor* editor = childs_sp_editor.get()) sp_childs = editor->sp_childs;
}

void Character_depth::frame_update() {
  if (center && center->position() != position) update_sorting_order();
}

MURKMOOR_REGISTER_COMPONENT(Character_depth)

}  // namespace game
