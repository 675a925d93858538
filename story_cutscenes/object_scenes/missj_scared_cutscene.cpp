/*
 * Plays a fright and its aftermath as four steps: the spoken lines, the player's walk to step1,
 * his reach down and his straightening up. on_create builds the table, and check_script runs
 * whichever step it is given.
 */
#include "story_cutscenes/object_scenes/missj_scared_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void missj_scared_cutscene::on_create() {
  table_ = step_table({
      {1,
       [this] {
         // The first step takes the director slot and blocks input itself, because a start by
         // check_script(1) passes through no method that would do so.
         root::state().current_cutscene_director = this;
         root::set_Input_blocked(true);
         speak(*this, {line_of("missj_scared_1", "scared", false, 2), line_of("missj_scared_2"),
                       line_of("missj_scared_3"), line_of("missj_scared_4")});
       },
       step_wait::lines},
      {2,
       [this] {
         if (Game_Character* p = root::state().player_script.get()) {
           p->set_as_director_target();
           p->walk_to(step1.get(), false);
         }
       },
       step_wait::arrival},
      {3,
       [this] {
         if (Game_Character* p = root::state().player_script.get()) {
           // He is turned like the mark once he has arrived, before the grab, since the walk may
           // leave him facing another way.
           p->copy_direction(step1.get());
           p->animate("grab");
         }
       },
       step_wait::timer, 0.5f},
      {4,
       [] {
         if (Game_Character* p = root::state().player_script.get()) p->animate("end_grab");
       },
       step_wait::end},
  });
}

void missj_scared_cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

void missj_scared_cutscene::end_cutscene() {
  cutscene_director::end_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(missj_scared_cutscene)

}  // namespace game
