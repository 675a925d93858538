#pragma once
// A story cutscene that scene objects or conversation trees start or continue,
// with the members those callers rely on. It is a director; its script and the
// rest of its members are the chapter's own, defined with it.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class Game_Character;
class Interactable_object;
class Interactable_trapdoor_lever;

// The castle hall's trapdoor scene; starts once its object is activated.
class Cutscene_Director_release_trapdoor : public cutscene_director {
  MURKMOOR_COMPONENT(Cutscene_Director_release_trapdoor, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Cutscene_Director_release_trapdoor>& c);

  platform::Ref<Interactable_object> exit_door;
  platform::Ref<Interactable_trapdoor_lever> lever;
  platform::Ref<Game_Character> player;

  void scene_start() override;
  void check_script(int step) override;
  // The director is cleared and the player leaves through `exit_door`.
  void go_door();
};

}  // namespace game
