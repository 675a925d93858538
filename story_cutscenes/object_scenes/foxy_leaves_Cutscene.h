#pragma once
// Foxy in the mayor's house shown the rabbit's foot or the mongoose's wallet:
// his lines on it, and once he has seen both he goes off to the rescue, which
// frees the way and his backpack.
#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"
#include "scene_objects/town/Ifoxy_leaves_movie.h"

namespace game {

class Game_Character;
class Interactable_foxy_mh;

class foxy_leaves_Cutscene : public cutscene_director, public Ifoxy_leaves_movie {
  MURKMOOR_COMPONENT(foxy_leaves_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<foxy_leaves_Cutscene>& c);

  platform::Ref<Game_Character> foxy;
  bool walrus = false;  // the rabbit's foot was shown (else the wallet)
  bool foxy_should_go = false;
  platform::Ref<platform::Object> foxy_leave_position;
  platform::Ref<Interactable_foxy_mh> foxy_script;

  void on_create() override;
  void scene_start() override {}
  void check_script(int step) override;
  void end_cutscene() override;
  void start_movie(Game_Character* _foxy, bool wal) override;

 private:
  step_table table_;
};

}  // namespace game
