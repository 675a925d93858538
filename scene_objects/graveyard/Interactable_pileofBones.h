#pragma once
// The pile of bones in the graveyard: one bone to take; once Jack has his bone
// the player says he needs no more.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_pileofBones : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_pileofBones, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_pileofBones>& c);

  std::vector<std::string> dialog_dont_want_more_bones = {"pile_of_bones_nograb_option2"};
  std::string event_nomorebones = "cidnoneedbones";

  void scene_start() override;
};

}  // namespace game
