/*
 * Hands the player over to an animated object in the first step and leaves through the door in the
 * second, with no timer set here between them.
 */
#include "engine/cutscenes/Director_generic_exit.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/generic_director_steps.h"

namespace game {

using generic_director_steps::leave_through_door;
using generic_director_steps::player;
using generic_director_steps::set_player_layer;

void Director_generic_exit::describe(platform::ClassBuilder<Director_generic_exit>& c) {
  c.field("obj_anim", &Director_generic_exit::obj_anim);
}

void Director_generic_exit::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1: {
      become_current();
      // Done before the player check, so the object appears even without a player.
      if (obj_anim) obj_anim->set_active(true);
      if (!p) return;
      set_player_layer(*p, "BACKGROUND");
      platform::Vec3 up = p->object().position();
      // The look target is a point, not a direction: from (3, 2) the player faces (3, 3).
      up.y += 1;
      p->look_at(up);
      if (obj_anim) p->object().set_parent(obj_anim.get());
      p->force_walking();
      break;
    }
    case 2:
      end_cutscene();
      break;
    default:
      break;
  }
}

void Director_generic_exit::end_cutscene() {
  leave_through_door();
}

MURKMOOR_REGISTER_COMPONENT(Director_generic_exit)

}  // namespace game
