#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace platform {
class Animator;
}

namespace game {

class Game_Character;

// Jack's bone scene, started with play_cutscene.
class werewolf_bone_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(werewolf_bone_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<werewolf_bone_cutscene>& c);

  platform::Ref<Game_Character> were_char;
  platform::Ref<platform::Animator> flybone;

  void scene_start() override;
  void check_script(int step) override;
};

}  // namespace game
