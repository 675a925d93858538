#pragma once
// The mayor throws the player out of his office: on every visit before act 2,
// four lines, then the player leaves by the office door.
#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Interactable_object;

class cid_get_kickout_moffice_Cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(cid_get_kickout_moffice_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cid_get_kickout_moffice_Cutscene>& c);

  platform::Ref<Interactable_object> exit_door;

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;

 private:
  step_table table_;
};

}  // namespace game
