#pragma once
// A generic director of a spawn point: it runs as the start cutscene of the
// arriving player, never starts itself, and every step call moves `step_indx`
// one on.
#include "engine/cutscenes/cutscene_director.h"

namespace game {

class NodeGrid;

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

}  // namespace game
