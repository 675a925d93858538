#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

// Started by a direct check_script(1).
class missj_scared_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(missj_scared_cutscene, cutscene_director)

 public:
  void scene_start() override;
  void check_script(int step) override;
  void end_cutscene() override;
};

}  // namespace game
