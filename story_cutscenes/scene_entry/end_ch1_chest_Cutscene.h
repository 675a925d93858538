#pragma once
// Chapter I's end over the opened chest, in the mayor's house: the player
// (shown by a figure of his own) and Vigo talk, Vigo's theme starts, Vigo walks
// off, and the game fades to the tavern front. Once per game, after act 2.
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;

class end_ch1_chest_Cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(end_ch1_chest_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<end_ch1_chest_Cutscene>& c);

  std::vector<platform::Ref<platform::Object>> movie_actors_enabler;
  platform::Ref<Game_Character> vigo_char;
  platform::Ref<Game_Character> domingo_char;  // no step uses it
  platform::Ref<platform::Animator> fake_cid_anim;
  platform::ClipRef vigo_theme;

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;

 private:
  step_table table_;
};

}  // namespace game
