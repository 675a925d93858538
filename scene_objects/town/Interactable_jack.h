#pragma once
// Jack the werewolf at the bus stop: a bone starts his fetching scene, once
// (the bone is used up). While he tells of the moon the player looks down at
// the viewer, then back at him.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class cutscene_director;

class Interactable_jack : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_jack, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_jack>& c);

  platform::Ref<cutscene_director> cutscene_bone;

  void scene_start() override;
  void end_use_item_action() override;
  void frame_update() override;
};

}  // namespace game
