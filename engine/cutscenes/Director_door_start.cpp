/*
 * Puts the player on one grid for a scripted walk, then on another as the cutscene ends. The first
 * step sets no timer here.
 */
#include "engine/cutscenes/Director_door_start.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/generic_director_steps.h"

namespace game {

using generic_director_steps::player;

void Director_door_start::describe(platform::ClassBuilder<Director_door_start>& c) {
  c.field("path_level", &Director_door_start::path_level)
      .field("path_movie", &Director_door_start::path_movie)
      .field("obj_step", &Director_door_start::obj_step);
}

void Director_door_start::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1:
      become_current();
      if (!p) return;
      // Swapped before walk_to, so the walk starts with the movie grid in place.
      p->PathFinder = path_movie;
      p->set_as_director_target();
      if (obj_step) p->walk_to(obj_step.get(), false);
      break;
    case 2:
      // The cutscene ends even if the player is gone by now.
      if (p) p->PathFinder = path_level;
      cutscene_director::end_cutscene();
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Director_door_start)

}  // namespace game
