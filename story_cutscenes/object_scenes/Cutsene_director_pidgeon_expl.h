#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace platform {
class Animator;
}

namespace game {

class Interactable_s_bench;

// The suspicious bench's pigeon scene; the bench sets `parent_script` and
// calls check_script for each step.
class Cutsene_director_pidgeon_expl : public cutscene_director {
  MURKMOOR_COMPONENT(Cutsene_director_pidgeon_expl, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutsene_director_pidgeon_expl>& c);

  platform::Ref<Interactable_s_bench> parent_script;
  platform::Ref<platform::Animator> pidgeon_movie_anim;
  platform::Ref<platform::Object> peanuts_go;

  void scene_start() override;
  void check_script(int step) override;
};

}  // namespace game
