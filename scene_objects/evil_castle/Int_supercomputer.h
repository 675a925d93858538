#pragma once
// Vigo's supercomputer switches the laser. Its first use is a joke: the player
// guesses the password in three tries, pressing keys between them, and the
// third try switches the beam on. Later uses toggle the beam; once the beam is
// on with the ruby in, the laser is ready and the computer is left alone.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Int_laser;

class Int_supercomputer : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Int_supercomputer, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_supercomputer>& c);

  std::string event_laser_on = "laserison";
  std::string event_start_use_dialog_done = "scomputerjoke";
  platform::Ref<Int_laser> laser_script;
  bool movie = false;  // the first use still plays the joke
  std::vector<std::string> first_time_use{"s_computer_use_1"};
  std::vector<std::string> first_time_use2{"s_computer_use_2"};
  std::vector<std::string> first_time_use3{"s_computer_use_3"};
  std::vector<std::string> first_time_use4{"s_computer_use_4"};

  Int_supercomputer();

  void scene_start() override;
  void use_action() override;
  void complete_use_action() override;
  void continue_script() override;
  void set_laser();
  // Keys pressed: grab, end grab with its sound, then the joke goes on.
  void fake_grab();

 private:
  hotspot_step_script joke_{*this};
  step_table steps_;
};

}  // namespace game
