#pragma once
// Mrs Johnson frightened by the horn: her lines, then the player walks to the
// fallen agenda's spot and bends down. Started by a direct check_script(1).
#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class missj_scared_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(missj_scared_cutscene, cutscene_director)

 public:
  void on_create() override;
  void scene_start() override {}
  void check_script(int step) override;
  void end_cutscene() override;

 private:
  step_table table_;
};

}  // namespace game
