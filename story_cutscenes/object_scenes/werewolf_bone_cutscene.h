#pragma once
// Jack's bone scene, started by his hotspot once he has the bone: the bone
// flies, Jack fetches it, comes back and drops it (and with it the lizard
// tail his clip lets fall). The player's body is hidden while the bone flies.
#include "engine/cutscenes/cutscene_director.h"

namespace platform {
class Animator;
}

namespace game {

class Game_Character;

class werewolf_bone_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(werewolf_bone_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<werewolf_bone_cutscene>& c);

  platform::Ref<Game_Character> were_char;
  platform::Ref<platform::Animator> flybone;

  void scene_start() override {}
  void check_script(int step) override;
};

}  // namespace game
