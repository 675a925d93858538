#pragma once
// The trapdoor lever in the hall. Before the machine is fixed a pull does
// nothing (its first-use line, then the broken one). Once it is fixed and Dan
// not yet trapped, a use starts the release scene (`movie`) instead, which has
// the player pull the lever for real; the end of that pull traps Dan and sends
// the player out through the scene's exit door. After that a pull says nothing.
#include <string>

#include "engine/cutscenes/cutscene_director.h"
#include "engine/interaction/Interactable_with_animator.h"

namespace game {

class Interactable_trapdoor_lever : public Interactable_with_animator {
  MURKMOOR_COMPONENT(Interactable_trapdoor_lever, Interactable_with_animator)

 public:
  static void describe(platform::ClassBuilder<Interactable_trapdoor_lever>& c);

  platform::Ref<cutscene_director> movie;  // the release scene, on an object that starts inactive
  std::string dan_trapped = "dan_trapped";

  void scene_start() override;
  void use_action() override;
  void end_use_action() override;
  // The release scene's cue: the player pulls the lever.
  void use_it_for_real();
};

}  // namespace game
