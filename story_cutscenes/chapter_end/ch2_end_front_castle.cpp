/*
 * Places the player at a start point with input blocked, sends him towards the exit and changes
 * scene on a timer, whether or not he has arrived.
 */
#include "story_cutscenes/chapter_end/ch2_end_front_castle.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

void ch2_end_front_castle::describe(platform::ClassBuilder<ch2_end_front_castle>& c) {
  using F = ch2_end_front_castle;
  c.order(20)
      .field("step_exit", &F::step_exit)
      .field("step_start", &F::step_start)
      .op("walk", &F::walk)
      .op("change_screen", &F::change_screen);
}

void ch2_end_front_castle::scene_start() {
  root::set_Input_blocked(true);
  // Without a player or a start point he is left where he is, and both timers below still run.
  if (Game_Character* cid = root::state().player_script.get(); cid && step_start)
    cid->object().set_position(step_start->position());
  // Both delays count from here, and the names must match those registered in describe.
  invoke("walk", 0);
  invoke("change_screen", 2.0f);
}

void ch2_end_front_castle::walk() {
  if (Game_Character* cid = root::state().player_script.get()) cid->walk_to(step_exit.get(), false);
}

void ch2_end_front_castle::change_screen() {
  chapter_end::next_scene("cid_hall");
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_front_castle)

}  // namespace game
