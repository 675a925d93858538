#pragma once
// The walrus in the tavern: once the player knows about his key he takes the
// sleeping-pill cup, falls asleep over four lines, and can then be relieved of
// his key and his rabbit's foot.
#include <string>

#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class talkable_actor_default_bh;

class Interactable_walrus : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_walrus, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_walrus>& c);

  platform::Ref<platform::Animator> body;
  std::string event_sleep_tabern = "walrus_sleep_tabern";
  std::string event_grab = "grab_walromkey";
  platform::Ref<talkable_actor_default_bh> walrus;  // his speaking component

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void grab_item() override;
  void special_mouseenter_function() override;

  void check_real_name();
  void go_sleep();
  void get_glass();
  void change_description_sleep_tabern();
};

}  // namespace game
