#pragma once
// Martine's mint: she sniffs, sips and drinks what the player gave her, and
// hands over the empty glass. Its start runs from the current step.
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "scene_objects/kit/step_table.h"
#include "scene_objects/town/Ihand_over_scene.h"

namespace game {

class martine_mint_cutscene : public cutscene_director, public Ihand_over_scene {
  MURKMOOR_COMPONENT(martine_mint_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<martine_mint_cutscene>& c);

  static constexpr float kGlassAfter = 0.5f;
  static constexpr float kPause = 2;

  platform::Ref<talkable_actor_default_bh> martine;
  talkable_actor_default_bh* Martine() const { return martine.get(); }
  void set_Martine(talkable_actor_default_bh* m) { martine = m; }

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  void start_cutscene() override;
  talkable_actor_default_bh* giver() const override { return martine.get(); }

  void give_glass();

 private:
  step_table table_;
};

}  // namespace game
