/*
 * Brings the player in attached to an animated object, then frees them to walk to a mark, and
 * finally restores the level grid and ends the cutscene. The steps share the player's parent,
 * sorting layer and grid, so what the first one changes the later ones must set back.
 */
#include "engine/cutscenes/Director_uphill_graveyard.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/cutscenes/generic_director_steps.h"

namespace game {

using generic_director_steps::player;
using generic_director_steps::set_player_layer;

void Director_uphill_graveyard::describe(platform::ClassBuilder<Director_uphill_graveyard>& c) {
  c.field("path_level", &Director_uphill_graveyard::path_level)
      .field("path_movie", &Director_uphill_graveyard::path_movie)
      .field("obj_step", &Director_uphill_graveyard::obj_step)
      .field("obj_anim", &Director_uphill_graveyard::obj_anim);
}

void Director_uphill_graveyard::check_script(int step) {
  step_indx = step + 1;
  Game_Character* p = player();
  switch (step) {
    case 1: {
      become_current();
      if (obj_anim) obj_anim->set_active(true);
      // Set before the player check, so the timer runs even without a player.
      set_timer(2.0f);
      if (!p) return;
      p->PathFinder = path_movie;
      set_player_layer(*p, "BACKGROUND");
      platform::Vec3 down = p->object().position();
      down.y -= 1;
      p->look_at(down);
      if (obj_anim) {
        p->object().set_parent(obj_anim.get());
        // Local coordinates count from the parent, so this follows set_parent and puts the player
        // exactly on the animated object.
        p->object().set_local_position({0, 0, 0});
      }
      p->force_walking();
      break;
    }
    case 2:
      if (!p) return;
      // Detached before the walk, so the object's motion no longer carries the player along.
      p->object().set_parent(nullptr);
      set_player_layer(*p, "GAME");
      p->set_as_director_target();
      if (obj_step) p->walk_to(obj_step.get(), false);
      break;
    case 3:
      if (p) p->PathFinder = path_level;
      cutscene_director::end_cutscene();
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Director_uphill_graveyard)

}  // namespace game
