#pragma once
// A generic director of a door: the door runs it instead of changing the scene.
// It never starts itself, and every step call moves `step_indx` one on.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

// The player is carried out by an animated object; its animation's event ends it.
class Director_generic_exit : public cutscene_director {
  MURKMOOR_COMPONENT(Director_generic_exit, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Director_generic_exit>& c);

  platform::Ref<platform::Object> obj_anim;

  void scene_start() override {}
  void check_script(int step) override;
  void end_cutscene() override;
};

}  // namespace game
