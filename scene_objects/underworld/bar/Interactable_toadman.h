#pragma once
// The toad man who manages the band: his own name once he has introduced
// himself, another look line once the drinks are free.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_actor.h"

namespace game {

class Interactable_toadman : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_toadman, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_toadman>& c);

  std::vector<std::string> look_dialog_alt = {"toad_man_exam_b"};

  void scene_start() override { check_start_disapear(); }
  void special_mouseenter_function() override;
};

}  // namespace game
