#pragma once
// The tavern ending: the camera moves to the companions, they toast the hero in
// ten lines, the camera moves out and the game goes on to the basement ending.
// It plays every time its scene is entered.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;
class camera_position;

class ending_tabern_cutscene : public cutscene_director {
  MURKMOOR_COMPONENT(ending_tabern_cutscene, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<ending_tabern_cutscene>& c);

  platform::Ref<Game_Character> mang;
  platform::Ref<Game_Character> foxy;
  platform::Ref<camera_position> cam_pan;
  platform::Ref<camera_position> cam_out;
  std::vector<std::string> lines{"tabern_ending_1", "tabern_ending_2", "tabern_ending_2_1",
                                 "tabern_ending_3", "tabern_ending_4", "tabern_ending_5",
                                 "tabern_ending_6", "tabern_ending_7", "tabern_ending_8",
                                 "tabern_ending_9"};

  ending_tabern_cutscene();

  void scene_start() override;
  void check_script(int step) override;

 private:
  step_table steps_;
};

}  // namespace game
