#pragma once
// The four generic directors of doors and spawn points. A door runs an exit
// director instead of changing the scene; a spawn point runs its director as
// the start cutscene of the arriving player. None starts itself, and every
// step call moves `step_indx` one on.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class NodeGrid;

// The player grabs at a mark, then leaves for the door's destination.
class Director_door_grab : public cutscene_director {
  MURKMOOR_COMPONENT(Director_door_grab, cutscene_director)

 public:
  void scene_start() override {}
  void check_script(int step) override;
  // The scene change keeps input blocked.
  void end_cutscene() override;
};

// The arriving player walks a movie grid to a mark.
class Director_door_start : public cutscene_director {
  MURKMOOR_COMPONENT(Director_door_start, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Director_door_start>& c);

  platform::Ref<NodeGrid> path_level;
  platform::Ref<NodeGrid> path_movie;
  platform::Ref<platform::Object> obj_step;

  void scene_start() override {}
  void check_script(int step) override;
};

// The player is carried out by an animated object; its animation's event ends it.
class Director_generic_exit : public cutscene_director {
  MURKMOOR_COMPONENT(Director_generic_exit, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Director_generic_exit>& c);

  platform::Ref<platform::Object> obj_anim;

  void scene_start() override {}
  void check_script(int step) override;
  void end_cutscene() override;
};

// The arriving player is carried uphill by an animated object, then walks to a mark.
class Director_uphill_graveyard : public cutscene_director {
  MURKMOOR_COMPONENT(Director_uphill_graveyard, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<Director_uphill_graveyard>& c);

  platform::Ref<NodeGrid> path_level;
  platform::Ref<NodeGrid> path_movie;
  platform::Ref<platform::Object> obj_step;
  platform::Ref<platform::Object> obj_anim;

  void scene_start() override {}
  void check_script(int step) override;
};

}  // namespace game
