#pragma once
// In the rooms of Vigo's castle: after 20 s of free play Vigo walks in from
// beyond the right edge of the view, says one of three sets of lines, and the
// player runs out through the room's door into the next room. The count runs
// only while the player is free to act, so conversations and scenes pause it;
// the first chase of a game always has the first set of lines.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;
class Int_door_evilcastle;

class Cutscene_vigo_chase : public cutscene_director {
  MURKMOOR_COMPONENT(Cutscene_vigo_chase, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutscene_vigo_chase>& c);

  static constexpr float kRunSpeed = 24;

  int movie_indx = 1;  // the set of lines, 1 to 3
  float timer_vigo_appears = 20;
  platform::Ref<Game_Character> cid;
  platform::Ref<Game_Character> vigo;
  platform::Ref<platform::Object> step_cid;   // walked to first, from its right
  platform::Ref<platform::Object> step_vigo;  // moved beside the player; its rotation is Vigo's
  platform::Ref<platform::Object> step_exit;
  platform::Ref<Int_door_evilcastle> door_details;
  std::string event_first_time = "vigochasefirsttime";
  platform::ClipRef vigo_theme;
  std::vector<std::string> movie_diag_a{"vigo_a_1", "vigo_a_2"};
  std::vector<std::string> movie_diag_b{"vigo_b_3", "vigo_b_4", "vigo_b_5", "vigo_b_6"};
  std::vector<std::string> movie_diag_c{"vigo_c_1", "vigo_c_2", "vigo_c_3", "vigo_c_4"};
  std::vector<std::string> movie_diag_end{"vigo_c_5"};

  Cutscene_vigo_chase();

  void scene_start() override;
  void check_script(int step) override;
  void frame_update() override;
  void change_music();

 private:
  const std::vector<std::string>& variant_lines() const;
  step_table steps_;
};

}  // namespace game
