#pragma once
// A locked door: its key opens it, and from then on it is a door for good.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_door_that_opens_with_key : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_door_that_opens_with_key, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_door_that_opens_with_key>& c);

  std::string open_event_name = "none";
  platform::Ref<platform::Animator> open_animation;
  platform::ClipRef audio_open;
  std::string door_open_name = "other";  // shown only without the door's own naming

  void scene_start() override;
  // The key was accepted; it takes the key itself.
  void combine_with_items_selected() override;
  void open_door();
  void play_sound();
};

}  // namespace game
