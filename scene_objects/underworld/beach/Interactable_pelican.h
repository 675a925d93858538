#pragma once
// The pelican on the beach drinks whatever glass he is given. Sewer water makes
// him barf up a fish ("fishbarf"); any other drink leaves an empty long glass.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_pelican : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_pelican, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_pelican>& c);

  platform::Ref<platform::Animator> pelican_anim;  // layer 1: drinking pose; "drink", "barf"
  std::string event_fishbarf = "fishbarf";
  std::vector<std::string> array_combinations = {"sewer_water_glass", "rum", "flash_of_diet_soda"};
  std::vector<std::string> diag_coco = {"pelican_item_fruit_coco_1", "pelican_notalk_2",
                                        "pelican_item_fruit_coco_2"};
  std::vector<std::string> diag_juice = {"pelican_item_juice_1", "pelican_item_juice_2"};

  void scene_start() override { check_start_disapear(); }
  void use_with_item_selected() override { check_combinations(array_combinations, 1); }
  void use_item_action() override;
  // After the start line: the drinking.
  void animate_use() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void continue_script() override;

  void barf();
};

}  // namespace game
