#pragma once
// Walrus Romero awake in the crypt, sitting on the chest's spot; like the
// mongoose he hands the talk to Foxy once the Romeros are ready.
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_walrus_cript : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_walrus_cript, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_walrus_cript>& c);

  platform::Ref<platform::Animator> body_anim;
  platform::Ref<Interactable_actor> foxy_script;

  void scene_start() override;
  void talk_action() override;
  void special_mouseenter_function() override;
};

}  // namespace game
