#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/talkable_actor_default_bh.h"

namespace game {

class martine_mint_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(martine_mint_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<martine_mint_cutscene>& c);

  platform::Ref<talkable_actor_default_bh> martine;
  talkable_actor_default_bh* Martine() const { return martine.get(); }
  void set_Martine(talkable_actor_default_bh* m) { martine = m; }

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
  void start_cutscene();
};

}  // namespace game
