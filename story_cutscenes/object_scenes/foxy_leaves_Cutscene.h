#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class Game_Character;
class Interactable_foxy_mh;

class foxy_leaves_Cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(foxy_leaves_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<foxy_leaves_Cutscene>& c);

  platform::Ref<Game_Character> foxy;
  bool walrus = false;
  bool foxy_should_go = false;
  platform::Ref<platform::Object> foxy_leave_position;
  platform::Ref<Interactable_foxy_mh> foxy_script;

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  // `wal`: the rabbit's foot was shown (else the wallet).
  void start_movie(Game_Character* _foxy, bool wal);
};

}  // namespace game
