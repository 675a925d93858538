#pragma once
// Once the pig has brought the chest up to the graveyard, the next time the
// graveyard is entered he walks away, once, with the player turning to watch
// him go. He is made from his character template as the scene is built; he
// walks on the player's grid, so he is set up after the player character.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace game {

class Game_Character;

class cutscene_pig_goes_away_graveyard : public platform::Component, public Idirectable {
  MURKMOOR_COMPONENT(cutscene_pig_goes_away_graveyard, platform::Component)

 public:
  static void describe(platform::ClassBuilder<cutscene_pig_goes_away_graveyard>& c);
  static constexpr const char* pig_template = "pig_cript";

  platform::Ref<Game_Character> ch_pig;
  platform::Ref<platform::Object> step_exit;
  std::vector<platform::Ref<platform::Object>> size_pivots;
  platform::ClipRef sfx_step1, sfx_step2;
  std::string event_movie = "pig_goes_away_graveyard";
  bool rdy = false;
  int movie_step = 0;

  void on_create() override;
  void scene_start() override;
  void continue_script() override;
  void set_timer(float t);
};

}  // namespace game
