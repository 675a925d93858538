#pragma once
// The dog's scene in the alley, on the dog house door's object. It picks its
// script from the door: open, the dog growls and the player backs off (his
// comment changes with each try of this visit); held shut and let go, the dog
// bursts out and the player runs out of the alley; secured, the player crosses
// and taunts the dog.
#include <memory>
#include <string>

#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"

namespace platform {
struct AnimatorController;
}

namespace game {

class Interactable_object;
class Interactable_dog_house_door;

class dog_growl_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(dog_growl_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<dog_growl_cutscene>& c);

  static constexpr float TIME_RELOAD_DIAG = 2.0f;
  static constexpr const char* ANIM_SHOTGUN = "shotgun";
  static constexpr float kRunSpeed = 24;

  platform::Ref<Interactable_object> door;  // the alley's exit, for the escape
  int times_trycross = 0;                   // growls of this visit
  platform::Ref<Interactable_dog_house_door> dogdoor;
  std::shared_ptr<const platform::AnimatorController> cid_run_controller;

  void on_create() override;
  void scene_start() override;
  // Chooses its first step from the dog-house door's state.
  void play_cutscene() override;
  void check_script(int step) override;

 private:
  void try_cross_lines();
  step_table table_;
};

}  // namespace game
