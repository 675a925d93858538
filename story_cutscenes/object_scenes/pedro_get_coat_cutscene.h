#pragma once
// Pedro takes the coat and gives the ink: his lines, his "tint" hand-over, the
// player's grab, and the ink. Its start always runs from step 1.
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "scene_objects/kit/step_table.h"
#include "scene_objects/town/Ihand_over_scene.h"

namespace game {

class pedro_get_coat_cutscene : public cutscene_director, public Ihand_over_scene {
  MURKMOOR_COMPONENT(pedro_get_coat_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<pedro_get_coat_cutscene>& c);

  static constexpr float kGrabAfter = 0.9f;
  static constexpr float kEndGrabAfter = 0.5f;
  static constexpr float kPause = 2;

  platform::Ref<talkable_actor_default_bh> pedro;
  talkable_actor_default_bh* Pedro() const { return pedro.get(); }
  void set_Pedro(talkable_actor_default_bh* p) { pedro = p; }

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  void start_cutscene() override;
  talkable_actor_default_bh* giver() const override { return pedro.get(); }

  void give_ink();
  void cid_give();
  void cid_end_give();

 private:
  step_table table_;
};

}  // namespace game
