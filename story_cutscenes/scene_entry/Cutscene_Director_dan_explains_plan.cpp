/*
 * Plays a long conversation between walks, from a table of sixteen steps built once and kept.
 * scene_start first settles from two events how Dan appears and whether the base start is reached;
 * check_script then runs the step it is given. The small helpers walk, face and speak look the
 * player up at each use. Step 3 also sets off a chain beside the table: animate_candle reads the
 * time left of the line and schedules the candle, the hit and the sound while the table waits for
 * that line to end.
 */
#include "story_cutscenes/scene_entry/Cutscene_Director_dan_explains_plan.h"

#include <string>

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "scene_objects/kit/step_table.h"

namespace game {

namespace {

constexpr const char* kLine = "movie_dan_trapped_in_sotano_";

// Lines are numbered from 1 without padding: 25 gives movie_dan_trapped_in_sotano_25.
std::string line_key(int n) {
  return kLine + std::to_string(n);
}

float talk_time_left() {
  floating_text_manager* lines = root::state().text_manager.get();
  return lines ? lines->get_current_talk_time() : 0.0f;
}

}  // namespace

void Cutscene_Director_dan_explains_plan::describe(
    platform::ClassBuilder<Cutscene_Director_dan_explains_plan>& c) {
  using D = Cutscene_Director_dan_explains_plan;
  c.field("extra_steps", &D::extra_steps)
      .field("dan_trapped", &D::dan_trapped)
      .field("candle_button", &D::candle_button)
      .field("fx_anvil", &D::fx_anvil)
      .field("leaver_anim", &D::leaver_anim)
      .op("animate_candle", &D::animate_candle)
      .op("use_candle", &D::use_candle)
      .op("dan_gets_hit", &D::dan_gets_hit)
      .op("play_anvil_sound", &D::play_anvil_sound);
}

void Cutscene_Director_dan_explains_plan::scene_start() {
  talkable_actor_default_bh* dan = dan_trapped.get();
  if (dan && root::get_event("dan_explains_plan")) dan->animate("sleep");
  // Until Dan is trapped he is hidden and the base start is not called, so the script does not
  // begin.
  if (!root::get_event("dan_trapped")) {
    if (dan) dan->object().set_active(false);
    return;
  }
  if (dan) dan->object().set_active(true);
  cutscene_director::scene_start();
}

void Cutscene_Director_dan_explains_plan::walk(platform::Object* where) {
  if (Game_Character* cid = root::state().player_script.get()) {
    // Set before the walk, because steps that wait for an arrival wait for the director's target.
    cid->set_as_director_target();
    cid->walk_to(where, false);
  }
}

void Cutscene_Director_dan_explains_plan::face(platform::Object* like) {
  if (Game_Character* cid = root::state().player_script.get()) cid->copy_direction(like);
}

void Cutscene_Director_dan_explains_plan::speak(const std::string& speakers, int first,
                                                bool skippable) {
  Italkable* cid = root::state().player_script.get();
  Italkable* dan = dan_trapped.get();
  list_talk.clear();
  for (std::size_t i = 0; i < speakers.size(); ++i)
    list_talk.push_back(newTalk(speakers[i] == 'D' ? dan : cid,
                                line_key(first + static_cast<int>(i)), "talk", skippable));
  set_conversation(list_talk, true);
}

// Null for a way point the list does not have, as well as for one left empty.
platform::Object* Cutscene_Director_dan_explains_plan::way(std::size_t i) const {
  return i < extra_steps.size() ? extra_steps[i].get() : nullptr;
}

const step_table& Cutscene_Director_dan_explains_plan::script() {
  using W = step_wait;
  // Step 1 being present means that the table is already built. Its actions capture this object
  // and read the markers when they run, so a marker changed after the build is still picked up.
  if (steps_.find(1)) return steps_;
  // Who says each line: C Cid, D Dan.
  steps_ = step_table({
      {1,
       [this] {
         root::add_event("act1");
         walk(step1.get());
       },
       W::arrival},
      {2,
       [this] {
         face(step1.get());
         speak("CDCCDDDCCCDCDDDDDDDDDCCC", 1);
       },
       W::lines},
      // Dan's warning about the candle holder: no tap cuts it short, and the
      // time left of it times the candle, the anvil and its sound.
      {3,
       [this] {
         speak("D", 25, false);
         if (talkable_actor_default_bh* dan = dan_trapped.get()) dan->set_Prevent_stop(true);
         invoke("animate_candle", 1.0f);
       },
       W::lines},
      {4, {}, W::timer, 1.0f},
      {5, [this] { walk(step2.get()); }, W::arrival},
      {6,
       [this] {
         face(step2.get());
         speak("CC", 26);
       },
       W::lines},
      {7, [this] { walk(step3.get()); }, W::arrival},
      {8,
       [this] {
         face(step3.get());
         speak("CC", 28);
       },
       W::lines},
      {9, [this] { walk(way(0)); }, W::arrival},
      {10,
       [this] {
         face(way(0));
         speak("CC", 30);
       },
       W::lines},
      {11, [this] { walk(way(1)); }, W::arrival},
      {12,
       [this] {
         face(way(1));
         speak("CC", 32);
       },
       W::lines},
      {13, [this] { walk(way(2)); }, W::arrival},
      {14, [this] { speak("C", 34); }, W::lines},
      {15,
       [this] {
         face(way(2));
         speak("C", 35);
       },
       W::lines},
      {16,
       [] {
         root::set_screen_fade();
         // The spawn point is set before the scene change is asked for, so it is in place when the
         // new scene needs it. No wait in the table follows this step; the change of scene takes
         // over.
         root::state().player_spawn = "step_position_cid_castle_hall_basement";
         root::change_scene("cid_castle_front", true, true);
       },
       W::external},
  });
  return steps_;
}

void Cutscene_Director_dan_explains_plan::check_script(int step) {
  if (!root::state().player_script) {
    step_indx = step + 1;  // nothing of it can play without the player
    return;
  }
  script().run_director(*this, step);
}

// Counts back from the end of the line. With the default timers and 6 seconds left, the candle is
// used after 6 - 1 = 5 seconds, Dan is hit after 5.5 and the sound plays after 5.7. The candle
// keeps its half-second lead over the hit whatever timer_cid_use_candle is.
void Cutscene_Director_dan_explains_plan::animate_candle() {
  // Read once for each call, as the three are scheduled one after another.
  invoke("use_candle", talk_time_left() - (timer_cid_use_candle + 0.5f));
  invoke("dan_gets_hit", talk_time_left() - timer_cid_use_candle);
  invoke("play_anvil_sound", talk_time_left() - timer_anvil_sound);
}

void Cutscene_Director_dan_explains_plan::use_candle() {
  Game_Character* cid = root::state().player_script.get();
  if (!cid || !candle_button) return;
  // The verb call names no object, so the candle has to be selected first.
  cid->script_obj_selected = candle_button;
  cid->verb_coin_action("grab");
}

// The trap and Dan are started in the same call to keep them together; if one is missing, the
// other still plays.
void Cutscene_Director_dan_explains_plan::dan_gets_hit() {
  if (platform::Animator* trap = leaver_anim.get()) trap->set_trigger("go");
  if (talkable_actor_default_bh* dan = dan_trapped.get()) dan->animate("special");
}

void Cutscene_Director_dan_explains_plan::play_anvil_sound() {
  // The sound comes from the director's own position, not from Dan's or the trap's.
  if (fx_anvil) music_manager::play_sound(fx_anvil, object().position());
}

MURKMOOR_REGISTER_COMPONENT(Cutscene_Director_dan_explains_plan)

}  // namespace game
