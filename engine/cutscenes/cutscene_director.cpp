/*
 * Runs a numbered script one step at a time: frame_update counts the timer down and, once it is
 * spent, hands step_indx to check_script. Both starts, scene_start and play_cutscene, make this
 * director the root's current one, block input and start the timer; end_cutscene clears the
 * director and releases input. A step must set step_indx, then either set the timer again or leave
 * it spent to wait for continue_script. Labels and conversations come from the root's text
 * manager.
 */
#include "engine/cutscenes/cutscene_director.h"

#include <utility>

#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void cutscene_director::describe(platform::ClassBuilder<cutscene_director>& c) {
  c.field("EVENT_NAME", &cutscene_director::EVENT_NAME)
      .field("step1", &cutscene_director::step1)
      .field("step2", &cutscene_director::step2)
      .field("step3", &cutscene_director::step3)
      .field("talk_center", &cutscene_director::talk_center)
      .field("cam_closeup", &cutscene_director::cam_closeup)
      .field("cam_scene", &cutscene_director::cam_scene)
      .field("col", &cutscene_director::col)
      .field("step_indx", &cutscene_director::step_indx)
      .op("continue_script", &cutscene_director::continue_script_call)
      .op("play_cutscene", &cutscene_director::play_cutscene_call)
      .op("end_cutscene", &cutscene_director::end_cutscene_call)
      .op("check_script", &cutscene_director::check_script_call)
      .op("set_timer", &cutscene_director::set_timer);
}

// Held by the current run and not in a static variable, so an installed script belongs to that run
// alone.
cutscene_director_state& cutscene_director::state() {
  return platform::Run::current().state<cutscene_director_state>();
}

void cutscene_director::set_opening_scene(std::function<void(cutscene_director&, int)> script) {
  state().opening_scene = std::move(script);
}

void cutscene_director::talk(const std::string& _text, const std::string& /*_anim*/) {
  // The label is fetched for the first line and then reused; without a manager or a label the line
  // is dropped silently.
  if (!text) {
    if (floating_text_manager* manager = root::state().text_manager.get())
      text = manager->get_text(false);
  }
  floating_text* label = text.get();
  if (!label) return;
  label->set_Color(col);
  label->set_target(talk_center.get());
  label->set_Text(_text);
}

void cutscene_director::continue_script() {
  arm_next_frame();
}

void cutscene_director::arm_next_frame() {
  timer = TIMER_DEFAULT;
  // Noting the frame makes frame_update skip the rest of it. With frames of 0.016 s the 0.01 s
  // then runs out on the next one; with frames of 0.004 s it takes three.
  armed_frame_ = run().frame_count();
}

void cutscene_director::become_current() {
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
}

void cutscene_director::scene_start() {
  // An event already recorded leaves input, the current director and the timer untouched.
  if (root::get_event(EVENT_NAME)) return;
  root::set_Input_blocked(true);
  // Recorded before any step runs, so a cutscene left halfway does not play again.
  root::add_event(EVENT_NAME);
  root::state().current_cutscene_director = this;
  // The frame is not noted here, unlike in arm_next_frame, so the countdown can begin in this same
  // frame if frame_update still runs in it.
  timer = TIMER_DEFAULT;
}

void cutscene_director::play_cutscene() {
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  arm_next_frame();
}

void cutscene_director::check_script(int step) {
  if (const auto& opening = state().opening_scene) {
    opening(*this, step);
    return;
  }
  run().log().error("cutscene_director on " + object().path() +
                    " has no script: the opening scene is not installed");
  // When frame_update made the call the timer is already spent, so the error appears once per
  // continuation and not on every frame.
  step_indx = step + 1;
}

Italkable* cutscene_director::get_actor(const std::string& _str) {
  if (_str == "dan") return this;
  return root::state().player_script.get();
}

void cutscene_director::end_cutscene() {
  // A mismatch is only logged; the current director is cleared and input released either way.
  if (root::state().current_cutscene_director.get() != this)
    run().log().warning("cutscene_director on " + object().path() +
                        " ends while it is not the current sequence");
  root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
}

void cutscene_director::frame_update() {
  if (timer <= 0) return;
  if (armed_frame_ == run().frame_count()) return;  // armed this frame: runs on the next
  timer -= run().delta_time();
  // The timer is spent before the step runs, so a step that sets none simply waits, while
  // set_timer(0.5f) inside it brings the following step half a second later.
  if (timer <= 0) check_script(step_indx);
}

void cutscene_director::set_conversation(const std::vector<Talk_item>& _new_conv, bool _localize) {
  if (floating_text_manager* manager = root::state().text_manager.get())
    manager->set_conversation(_new_conv, _localize);
}

Talk_item cutscene_director::newTalk(Italkable* _actor, const std::string& _diag,
                                     const std::string& _anim, bool _skipable) {
  return Talk_item(_actor, _diag, _anim, _skipable, Talk_item::time_deff);
}

Talk_item cutscene_director::newTalk(const std::string& _diag, const std::string& _anim,
                                     bool _skipable) {
  // The speaker's name is looked up from the line itself and mapped by the virtual get_actor, so a
  // subclass can bring in its own cast.
  return newTalk(get_actor(root::get_localized_text_actor(_diag)), _diag, _anim, _skipable);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_director)

}  // namespace game
