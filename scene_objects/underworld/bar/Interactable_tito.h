#pragma once
// Tito behind the bar: he faces the room for 5 s and looks behind him for 3 s,
// in turn; only while he looks behind can the dish towel be taken. A talk, or a
// drink waiting on the bar, holds the cycle. He refuses gold.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_dishtowel;

class Interactable_tito : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_tito, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_tito>& c);

  platform::Ref<platform::Animator> tito_anim;  // flag "look", trigger "give"
  platform::Ref<Interactable_dishtowel> towel_script;
  platform::Ref<platform::Object> glass;  // the glass on the bar, shown while a drink waits
  bool can_look_behind = true;
  bool looking_behind = false;
  float time_look_behind = 5;     // seconds facing the room
  float time_looking_behind = 3;  // seconds looking behind
  float cont_look_behind = 0;
  std::vector<std::string> diag_few_gold = {"tito_item_fewgoldcoins"};

  void scene_start() override { check_start_disapear(); }
  void cant_use_item_action() override;
  void talk_action() override;
  void frame_update() override;

  void change_look(bool b);
  void end_talk() { can_look_behind = true; }
  void restart_timer() { cont_look_behind = 0; }
};

}  // namespace game
