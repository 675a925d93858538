#pragma once
// The Romeros come up to the castle front once Dan has told his plan: Cid hides
// behind the mushrooms, the three companions talk and leave, two strikes shake
// the castle (and break the fish tank), they come back, talk and leave again,
// and Cid goes back into the hall with the music still playing. Once per game.
#include <vector>

#include <initializer_list>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;

class romeros_intro_Cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(romeros_intro_Cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<romeros_intro_Cutscene>& c);

  std::vector<platform::Ref<platform::Object>> movie_actors_enabler;  // shown at step 6
  platform::Ref<Game_Character> foxy_char;
  platform::Ref<Game_Character> mang_char;
  platform::Ref<Game_Character> wal_char;
  platform::Ref<platform::Object> out_step1;  // Foxy's way out, and Cid's
  platform::Ref<platform::Object> out_step2;  // the walrus's
  platform::Ref<platform::Object> out_step3;  // the mongoose's
  platform::Ref<platform::Object> respawn_point;
  platform::Ref<platform::Object> mid_mushroom_step;
  platform::Ref<platform::Object> mushrom_step;
  platform::Ref<platform::Object> strand_down_step;
  platform::Ref<platform::Object> strand_rigth_step;
  platform::ClipRef sfx_fishtank_break;
  platform::ClipRef sfx_strike1;
  platform::ClipRef sfx_strike2;
  platform::ClipRef sfx_strike3;  // set in the scene; no step plays it

  void scene_start() override;
  void check_script(int step) override;
  // Clears the director and leaves input blocked; no step calls it.
  void end_cutscene() override;
  // A horizontal shake of the camera that dies out after a second.
  void create_tremor();

 private:
  const step_table& script();
  Game_Character* cid() const;
  // Walks the player there as the director's target; its arrival goes on.
  void walk(platform::Object* where);
  void face(platform::Object* like);
  // The lines "rom_intro_" n, each said by the speaker its key names.
  void lines(std::initializer_list<int> numbers);
  void take_places();
  void romeros_exit();
  void foxy_exit();
  void wal_exit();
  void mangoose_exit();
  void enable_all_actors();

  step_table steps_;
};

}  // namespace game
