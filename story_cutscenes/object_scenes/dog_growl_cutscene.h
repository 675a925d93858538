#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class Interactable_object;
class Interactable_dog_house_door;

class dog_growl_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(dog_growl_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<dog_growl_cutscene>& c);

  platform::Ref<Interactable_object> door;
  int times_trycross = 0;
  platform::Ref<Interactable_dog_house_door> dogdoor;

  void scene_start() override;
  // Chooses its first step from the dog-house door's state.
  void play_cutscene() override;
  void check_script(int step) override;
};

}  // namespace game
