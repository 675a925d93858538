#pragma once
// A generic director of a door: the door runs it instead of changing the scene.
// It never starts itself, and every step call moves `step_indx` one on.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

// The player grabs at a mark, then leaves for the door's destination.
class Director_door_grab : public cutscene_director {
  MURKMOOR_COMPONENT(Director_door_grab, cutscene_director)

 public:
  void scene_start() override {}
  void check_script(int step) override;
  // The scene change keeps input blocked.
  void end_cutscene() override;
};

}  // namespace game
