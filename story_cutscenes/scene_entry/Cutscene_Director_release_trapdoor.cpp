/*
 * Runs three table steps of talk and then leaves the rest to delayed calls. Step 3 schedules
 * get_dialog_timer, which schedules activate_lever, which uses the lever; go_door is called back
 * from there and sends the player out. The table has no closing step, so go_door ends the scene
 * itself only when there is no door to leave by.
 */
#include "story_cutscenes/scene_entry/Cutscene_Director_release_trapdoor.h"

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/castle/Interactable_trapdoor_lever.h"
#include "scene_objects/kit/step_table.h"

namespace game {

void Cutscene_Director_release_trapdoor::describe(
    platform::ClassBuilder<Cutscene_Director_release_trapdoor>& c) {
  using D = Cutscene_Director_release_trapdoor;
  c.field("exit_door", &D::exit_door)
      .field("lever", &D::lever)
      .op("get_dialog_timer", &D::get_dialog_timer)
      .op("activate_lever", &D::activate_lever)
      .op("go_door", &D::go_door);
}

void Cutscene_Director_release_trapdoor::scene_start() {
  // Before the machine is fixed nothing is set and the base start is not reached.
  if (!root::get_event("trapdoor_fixed")) return;
  player = root::state().player_script;
  // Assigned before the base start, so that the base runs with this name already in place.
  EVENT_NAME = ready_event;
  cutscene_director::scene_start();
}

const step_table& Cutscene_Director_release_trapdoor::script() {
  using W = step_wait;
  // Built once; the actions read player and the markers when they run, not when the table is made.
  if (steps_.find(1)) return steps_;
  steps_ = step_table({
      {1,
       [this] {
         if (Game_Character* cid = player.get()) cid->copy_direction(step1.get());
       },
       W::none},
      {2,
       [this] {
         list_talk.clear();
         list_talk.push_back(newTalk(player.get(), "movie_trapdoor_dan_castle_1", "", false));
         set_conversation(list_talk, true);
       },
       W::lines},
      // Dan answers in his own voice; the pull is timed from his first line.
      {3,
       [this] {
         list_talk.clear();
         list_talk.push_back(newTalk(this, "movie_trapdoor_dan_castle_2", "", false));
         list_talk.push_back(newTalk(this, "movie_trapdoor_dan_castle_3", "", false));
         set_conversation(list_talk, true);
         // The time is read one second in, while the first of the two lines is playing.
         invoke("get_dialog_timer", 1.0f);
       },
       W::lines},
  });
  return steps_;
}

void Cutscene_Director_release_trapdoor::check_script(int step) {
  script().run_director(*this, step);
}

void Cutscene_Director_release_trapdoor::get_dialog_timer() {
  floating_text_manager* lines = root::state().text_manager.get();
  const float left = lines ? lines->get_current_talk_time() : 0.0f;
  invoke("activate_lever", left - pull_before_end);
}

void Cutscene_Director_release_trapdoor::activate_lever() {
  // He takes the marker's direction before the pull, so that he is already turned when the lever
  // is used.
  if (Game_Character* cid = player.get()) cid->copy_direction(step2.get());
  if (Interactable_trapdoor_lever* pull = lever.get()) pull->use_it_for_real();
}

void Cutscene_Director_release_trapdoor::go_door() {
  Game_Character* cid = player.get();
  // The member is filled only by scene_start, so the run's current player stands in when it is
  // empty.
  if (!cid) cid = root::state().player_script.get();
  Interactable_object* door = exit_door.get();
  if (!cid || !door || !door->is_door) {
    // No way out: the scene ends here rather than leave input blocked for good.
    run().log().error("trapdoor release on " + object().path() + " has no exit door to leave by");
    // The scene is ended only if it is the current one, so that another director's scene is left
    // alone. Input is given back in either case.
    if (root::state().current_cutscene_director.get() == this) end_cutscene();
    root::set_Input_blocked(false);
    return;
  }
  // Picking the door starts the way out. Neither the scene nor the input block is ended on this
  // path.
  cid->select_interactable_object(door);
}

MURKMOOR_REGISTER_COMPONENT(Cutscene_Director_release_trapdoor)

}  // namespace game
