#include "story_cutscenes/scene_entry/Cutscene_Director_dan_explains_plan.h"

#include <string>

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"

namespace game {

namespace {

constexpr const char* kLine = "movie_dan_trapped_in_sotano_";

enum who { C, D };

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
  if (!root::get_event("dan_trapped")) {
    if (dan) dan->object().set_active(false);
    return;
  }
  if (dan) dan->object().set_active(true);
  cutscene_director::scene_start();
}

void Cutscene_Director_dan_explains_plan::check_script(int step) {
  Game_Character* cid = root::state().player_script.get();
  talkable_actor_default_bh* dan = dan_trapped.get();
  step_indx = step + 1;
  if (!cid) return;
  auto walk_to = [cid](platform::Object* where) {
    cid->set_as_director_target();
    cid->walk_to(where, false);
  };
  auto speak = [&](std::initializer_list<std::pair<int, who>> lines, bool skippable = true) {
    list_talk.clear();
    for (const auto& [n, speaker] : lines) {
      Italkable* by = speaker == D ? static_cast<Italkable*>(dan) : cid;
      list_talk.push_back(newTalk(by, line_key(n), "talk", skippable));
    }
    set_conversation(list_talk, true);
  };
  auto way = [this](std::size_t i) -> platform::Object* {
    return i < extra_steps.size() ? extra_steps[i].get() : nullptr;
  };
  switch (step) {
    case 1:
      root::add_event("act1");
      walk_to(step1.get());
      break;
    case 2:
      cid->copy_direction(step1.get());
      speak({{1, C},  {2, D},  {3, C},  {4, C},  {5, D},  {6, D},  {7, D},  {8, C},
             {9, C},  {10, C}, {11, D}, {12, C}, {13, D}, {14, D}, {15, D}, {16, D},
             {17, D}, {18, D}, {19, D}, {20, D}, {21, D}, {22, C}, {23, C}, {24, C}});
      break;
    case 3:
      speak({{25, D}}, false);
      if (dan) dan->set_Prevent_stop(true);
      invoke("animate_candle", 1.0f);
      break;
    case 4:
      set_timer(1.0f);
      break;
    case 5:
      walk_to(step2.get());
      break;
    case 6:
      cid->copy_direction(step2.get());
      speak({{26, C}, {27, C}});
      break;
    case 7:
      walk_to(step3.get());
      break;
    case 8:
      cid->copy_direction(step3.get());
      speak({{28, C}, {29, C}});
      break;
    case 9:
      walk_to(way(0));
      break;
    case 10:
      cid->copy_direction(way(0));
      speak({{30, C}, {31, C}});
      break;
    case 11:
      walk_to(way(1));
      break;
    case 12:
      cid->copy_direction(way(1));
      speak({{32, C}, {33, C}});
      break;
    case 13:
      walk_to(way(2));
      break;
    case 14:
      speak({{34, C}});
      break;
    case 15:
      cid->copy_direction(way(2));
      speak({{35, C}});
      break;
    case 16:
      root::set_screen_fade();
      root::state().player_spawn = "step_position_cid_castle_hall_basement";
      root::change_scene("cid_castle_front", true, true);
      break;
    default:
      break;
  }
}

void Cutscene_Director_dan_explains_plan::animate_candle() {
  // Read once for each call, as the three are scheduled one after another.
  invoke("use_candle", talk_time_left() - (timer_cid_use_candle + 0.5f));
  invoke("dan_gets_hit", talk_time_left() - timer_cid_use_candle);
  invoke("play_anvil_sound", talk_time_left() - timer_anvil_sound);
}

void Cutscene_Director_dan_explains_plan::use_candle() {
  Game_Character* cid = root::state().player_script.get();
  if (!cid || !candle_button) return;
  cid->script_obj_selected = candle_button;
  cid->verb_coin_action("grab");
}

void Cutscene_Director_dan_explains_plan::dan_gets_hit() {
  if (platform::Animator* trap = leaver_anim.get()) trap->set_trigger("go");
  if (talkable_actor_default_bh* dan = dan_trapped.get()) dan->animate("special");
}

void Cutscene_Director_dan_explains_plan::play_anvil_sound() {
  if (fx_anvil) music_manager::play_sound(fx_anvil, object().position());
}

MURKMOOR_REGISTER_COMPONENT(Cutscene_Director_dan_explains_plan)

}  // namespace game
