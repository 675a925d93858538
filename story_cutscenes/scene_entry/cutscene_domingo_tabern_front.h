#pragma once
// A short scene with Domingo, placed in two scenes: the player walks in,
// Domingo comes to a point, the scene's lines are said, both walk off, and the
// game changes to the scene's destination and spawn point. Once per game, after
// act 2.
#include <string>
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;

class cutscene_domingo_tabern_front : public cutscene_director {
  MURKMOOR_COMPONENT(cutscene_domingo_tabern_front, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cutscene_domingo_tabern_front>& c);

  platform::Ref<platform::Object> step_domingo;
  std::vector<platform::Ref<platform::Object>> movie_actors_enabler;
  std::vector<platform::Ref<platform::Object>> movie_actors_disabler;  // may be empty
  platform::Ref<Game_Character> domingo_char;
  std::vector<std::string> lines;  // at least one
  std::string new_destination = "none";
  std::string spawn_name = "none";

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;

 private:
  step_table table_;
};

}  // namespace game
