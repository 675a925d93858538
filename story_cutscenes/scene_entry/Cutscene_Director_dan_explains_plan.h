#pragma once
// Dan, trapped below the hall's trapdoor, explains the plan that opens chapter
// I: the chest, its three keys and the Romeros. It plays once per game once Dan
// is trapped and records "act1" first. Cid walks to a new way point between
// groups of lines; the 25th line, Dan's, cannot be skipped, and the time left of
// it times Cid's use of the candle, the anvil's fall on Dan and its sound. It
// ends with a fade to the castle front. On later visits Dan sleeps.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Interactable_object;
class talkable_actor_default_bh;

class Cutscene_Director_dan_explains_plan : public cutscene_director {
  MURKMOOR_COMPONENT(Cutscene_Director_dan_explains_plan, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutscene_Director_dan_explains_plan>& c);

  std::vector<platform::Ref<platform::Object>> extra_steps;  // at least three way points
  platform::Ref<talkable_actor_default_bh> dan_trapped;
  platform::Ref<Interactable_object> candle_button;
  platform::ClipRef fx_anvil;
  platform::Ref<platform::Animator> leaver_anim;  // the trap's lever and anvil
  float timer_cid_use_candle = 0.5f;
  float timer_anvil_sound = 0.3f;

  void scene_start() override;
  void check_script(int step) override;

  // Named delayed calls of the 25th line.
  void animate_candle();
  void use_candle();
  void dan_gets_hit();
  void play_anvil_sound();

 private:
  const step_table& script();
  // Walks the player there as the director's target; its arrival goes on.
  void walk(platform::Object* where);
  void face(platform::Object* like);
  // The lines from `first` on, one a speaker letter: C Cid, D Dan.
  void speak(const std::string& speakers, int first, bool skippable = true);
  platform::Object* way(std::size_t i) const;

  step_table steps_;
};

}  // namespace game
