#pragma once
// The castle hall's trapdoor scene, on an object that stays inactive until the
// hall's lever wakes it once the machine is fixed. It plays once per game: Cid
// calls to Dan, Dan's voice answers, and half a second before Dan's first line
// ends Cid pulls the lever for real. The lever traps Dan and hands back to
// `go_door`, which sends Cid out through `exit_door`. None of its lines can be
// skipped, so the pull keeps its moment.
#include "engine/cutscenes/cutscene_director.h"
#include "scene_objects/castle/Itrapdoor_release.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;
class Interactable_object;
class Interactable_trapdoor_lever;

class Cutscene_Director_release_trapdoor : public cutscene_director, public Itrapdoor_release {
  MURKMOOR_COMPONENT(Cutscene_Director_release_trapdoor, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutscene_Director_release_trapdoor>& c);

  static constexpr float pull_before_end = 0.5f;  // seconds before the line playing ends

  platform::Ref<Interactable_object> exit_door;
  platform::Ref<Interactable_trapdoor_lever> lever;
  platform::Ref<Game_Character> player;  // taken when it starts

  void scene_start() override;
  void check_script(int step) override;
  // Reads the time left of the line playing and times the pull from it.
  void get_dialog_timer();
  void activate_lever();
  // The player leaves through `exit_door`. The scene stays the current one
  // until that door's scene change ends it: its lines may outlast the pull,
  // and their end must not hand input back halfway to the door.
  void go_door() override;

 private:
  const step_table& script();
  step_table steps_;
};

}  // namespace game
