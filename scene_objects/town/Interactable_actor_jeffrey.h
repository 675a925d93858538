#pragma once
// Jeffrey Badsock in the tavern: given the whiskey, he drinks, the player
// comments, and Jeffrey hands over what he gives (the scene's pick-up). The
// script starts from his grab clip (its event `continue_movie`).
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_actor_jeffrey : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_actor_jeffrey, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_actor_jeffrey>& c);

  static constexpr float kDrink = 2;
  static constexpr float kGiveDelay = 0.5f;

  platform::Ref<platform::Animator> body;
  platform::Ref<platform::Object> step_direction;  // the player copies its rotation
  std::string event_wishkey_jeff = "wiskyjeff";
  int _movie_step = 0;

  void scene_start() override;
  void combine_with_items_selected() override;
  void end_use_item_action() override;
  void continue_script() override;

  void add_wisky();
  void cid_give();
  void cid_end_give();
};

}  // namespace game
