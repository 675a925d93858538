#pragma once
// The Romeros without their weapons; Foxy, the mongoose and the walrus keep
// turning toward the player while no conversation or sequence runs.
#include "platform/animation/animator.h"

namespace game {

class Game_Character;

class animationscript_disable_romeros_weapons : public platform::Component {
  MURKMOOR_COMPONENT(animationscript_disable_romeros_weapons, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animationscript_disable_romeros_weapons>& c);

  platform::Ref<platform::Animator> foxy;
  platform::Ref<platform::Animator> mang;
  platform::Ref<platform::Animator> wal;
  platform::Ref<Game_Character> chfoxy;
  platform::Ref<Game_Character> chmang;
  platform::Ref<Game_Character> chwal;

  void scene_start() override;
  void frame_update() override;
  // Turns `character` to the side the player stands on.
  void look_up(Game_Character* character) const;
};

}  // namespace game
