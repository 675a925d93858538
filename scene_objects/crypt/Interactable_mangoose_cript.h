#pragma once
// The mongoose in the crypt, lying with his broken leg until Foxy's potion has
// mended it; his clickable outline follows. Once the chest, the walrus and the
// leg are all seen to, talking to him is talking to Foxy.
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/physics/polygon_collider.h"

namespace game {

class Interactable_mangoose_cript : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_mangoose_cript, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_mangoose_cript>& c);

  platform::Ref<platform::Animator> body_anim;
  platform::Ref<platform::PolygonCollider> stand_polly;
  platform::Ref<platform::PolygonCollider> lie_polly;
  platform::Ref<Interactable_actor> foxy_script;

  // Scene data names an object's first collider of a kind only: outlines left
  // out are his object's first and second polygon colliders, lying first.
  void on_create() override;
  void scene_start() override;
  void talk_action() override;
  void special_mouseenter_function() override;

  // The chest, the walrus and the leg: the Romeros are ready to go.
  static bool romeros_ready();
  // Has the player take the talk to Foxy instead; false while they are not ready.
  static bool pass_talk_to(Interactable_actor* foxy);
};

}  // namespace game
