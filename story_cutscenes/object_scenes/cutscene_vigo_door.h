#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class Dialog_tree;

// Vigo's arrival at the castle door; its conversation tree sets `timer` to go on.
class cutscene_vigo_door : public cutscene_director {
  MURKMOOR_COMPONENT(cutscene_vigo_door, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cutscene_vigo_door>& c);

  platform::Ref<Dialog_tree> dialog_cutscene;

  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
};

}  // namespace game
