#pragma once
// Vigo in the castle hall: he pulls the lever under the player, the town's fire
// is lit, the trapped player's first lines are queued, and the game fades to
// the first interlude's title card. Once per game, after act 2.
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/animation/animator.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;

class cutscene_vigo_hall : public cutscene_director {
  MURKMOOR_COMPONENT(cutscene_vigo_hall, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cutscene_vigo_hall>& c);

  static constexpr float kLeverAfter = 0.5f;

  std::vector<platform::Ref<platform::Object>> movie_actors_enabler;
  platform::Ref<platform::Animator> vigo_anim;
  platform::Ref<platform::Animator> leaver_anim;
  platform::Ref<Game_Character> vigo_char;

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;
  // Gives up the current sequence and keeps input blocked.
  void end_cutscene() override;
  void leaver();

 private:
  step_table table_;
};

}  // namespace game
