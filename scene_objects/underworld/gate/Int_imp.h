#pragma once
// The imp scout at the castle gate. He wants to see the warlock club ID first;
// then he swaps a cookie for another flavour, chosen in his tree and handed
// over after the talk.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Int_imp : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Int_imp, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Int_imp>& c);

  std::vector<std::string> diag_examc = {"imp_scout_exam_c_1", "imp_scout_exam_c_2",
                                         "imp_scout_exam_c_3"};
  std::vector<std::string> diag_card = {"imp_ID_1", "imp_ID_2",  "imp_ID_3",  "imp_ID_4",
                                        "imp_ID_5", "imp_ID_6",  "imp_ID_7",  "imp_ID_8",
                                        "imp_ID_9", "imp_ID_10", "imp_ID_11", "imp_ID_12"};
  std::vector<std::string> diag_change = {"imp_changecoockie_1", "imp_changecoockie_2",
                                          "imp_changecoockie_3", "imp_changecoockie_4"};
  platform::Ref<platform::Animator> imp_anim;  // flags "give", "id"
  std::vector<std::string> array_combinations = {"coockie_vanil", "coockie_pist", "coockie_choc",
                                                 "coockie_blue"};

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void use_item_action() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void special_mouseenter_function() override;
  void continue_script() override;

  void end_id_animation();
  void release_input_blocked() {}
};

}  // namespace game
