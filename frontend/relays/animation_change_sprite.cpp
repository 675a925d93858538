/*
 * Puts a preset sprite on a preset renderer when a clip calls for it.
 */
#include "frontend/relays/animation_change_sprite.h"

#include "frontend/relays/relay_warnings.h"

namespace game {

using relay_warnings::unset;

void animation_change_sprite::describe(platform::ClassBuilder<animation_change_sprite>& c) {
  c.field("sp_render", &animation_change_sprite::sp_render)
      .field("sp", &animation_change_sprite::sp)
      .op("change_sprite", &animation_change_sprite::change_sprite);
}

void animation_change_sprite::change_sprite() {
  // Leaves before the null renderer is used, passing on the names of the field and the operation.
  if (!sp_render) return unset(*this, "sp_render", "change_sprite");
  sp_render->set_sprite(sp);
}

MURKMOOR_REGISTER_COMPONENT(animation_change_sprite)

}  // namespace game
