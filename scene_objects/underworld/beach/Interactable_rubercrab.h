#pragma once
// The rubber crab on the beach: a crab like any other until it is examined
// ("crabruber"); from the next pointer entry on it shows its true name and can
// be taken.
#include <string>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_rubercrab : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_rubercrab, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_rubercrab>& c);

  std::string event_look = "crabruber";
  std::string true_name = "crab_name";  // the name key of a rubber crab

  void scene_start() override;
  void special_mouseenter_function() override;

  void set_rubercrab();
};

}  // namespace game
