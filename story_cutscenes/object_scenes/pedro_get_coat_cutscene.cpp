/*
 * Plays an exchange in four steps: lines, a timed hand-over, a last line, and the ink added to the
 * inventory. start_cutscene sets up the director state and begins at step 1; scene_start must have
 * found the actor before then for his gesture to play. The hand-over is a chain in which give_ink
 * runs at once, then cid_give, which in turn schedules cid_end_give.
 */
#include "story_cutscenes/object_scenes/pedro_get_coat_cutscene.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/town/pedro_interactable_actor.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void pedro_get_coat_cutscene::describe(platform::ClassBuilder<pedro_get_coat_cutscene>& c) {
  using P = pedro_get_coat_cutscene;
  c.op("give_ink", &P::give_ink).op("cid_give", &P::cid_give).op("cid_end_give", &P::cid_end_give);
}

void pedro_get_coat_cutscene::on_create() {
  table_ = step_table({
      {1, [this] { speak(*this, series("pedro_item_coat_", 1, 5)); }, step_wait::lines},
      {2,
       [this] {
         give_ink();
         // kPause has to exceed kGrabAfter plus kEndGrabAfter for the player's hand to be back
         // before the last line starts.
         invoke("cid_give", kGrabAfter);
       },
       step_wait::timer, kPause},
      {3, [this] { speak(*this, std::vector<std::string>{"pedro_item_coat_6"}); },
       step_wait::lines},
      {4, [] { root::add_item("clam_ink", 1, true); }, step_wait::end},
  });
}

void pedro_get_coat_cutscene::scene_start() {
  pedro = get_component<talkable_actor_default_bh>();
}

void pedro_get_coat_cutscene::start_cutscene() {
  // Starting over from 1 means that a step left from an earlier run has no effect.
  step_indx = 1;
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  continue_script();
}

void pedro_get_coat_cutscene::give_ink() {
  // The gesture and the stall are looked up separately, so the ink is hidden even when the actor
  // or his body is missing.
  if (talkable_actor_default_bh* p = pedro.get())
    if (p->body) p->body->set_trigger("tint");
  // He takes the ink from his stall.
  if (pedro_interactable_actor* stall = get_component<pedro_interactable_actor>())
    stall->hide_ink();
}

void pedro_get_coat_cutscene::cid_give() {
  if (Game_Character* p = root::state().player_script.get()) p->animate("grab");
  // The end of the grab is timed from here, not from the start of the step, so changing kGrabAfter
  // shifts both movements.
  invoke("cid_end_give", kEndGrabAfter);
}

void pedro_get_coat_cutscene::cid_end_give() {
  if (Game_Character* p = root::state().player_script.get()) p->animate("end_grab");
}

void pedro_get_coat_cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

void pedro_get_coat_cutscene::end_cutscene() {
  cutscene_director::end_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(pedro_get_coat_cutscene)

}  // namespace game
