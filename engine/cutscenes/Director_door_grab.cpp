/*
 * Plays a two-step door scene: the player is placed, turned and set grabbing while a timer runs,
 * and the second step leaves through the door.
 */
#include "engine/cutscenes/Director_door_grab.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/generic_director_steps.h"

namespace game {

using generic_director_steps::leave_through_door;
using generic_director_steps::player;

void Director_door_grab::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1:
      become_current();
      if (!p) return;
      // Cancelled before the move, so that a walk under way does not pull the player off the mark.
      p->cancel_walk();
      if (step1) p->object().set_position(step1->position());
      if (step2) p->look_at(step2.get());
      p->animate("grab");
      set_timer(0.5f);
      break;
    case 2:
      end_cutscene();
      break;
    default:
      break;
  }
}

void Director_door_grab::end_cutscene() {
  leave_through_door();
}

MURKMOOR_REGISTER_COMPONENT(Director_door_grab)

}  // namespace game
