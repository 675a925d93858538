#pragma once
// The suspicious bench's pigeon scene: the peanuts show, the player steps back,
// the pigeon film plays on the bench, the player walks back and comments. The
// bench starts it and continues it after the film.
#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"
#include "scene_objects/town/Ipigeon_film.h"

namespace platform {
class Animator;
}

namespace game {

class Interactable_s_bench;

class Cutsene_director_pidgeon_expl : public cutscene_director, public Ipigeon_film {
  MURKMOOR_COMPONENT(Cutsene_director_pidgeon_expl, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutsene_director_pidgeon_expl>& c);

  static constexpr float kStepBack = 3;

  platform::Ref<Interactable_s_bench> parent_script;
  platform::Ref<platform::Animator> pidgeon_movie_anim;
  platform::Ref<platform::Object> peanuts_go;

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;

  void set_parent_script(Interactable_s_bench* bench) override { parent_script = bench; }
  void check_current_step() override { check_script(step_indx); }

 private:
  step_table table_;
};

}  // namespace game
