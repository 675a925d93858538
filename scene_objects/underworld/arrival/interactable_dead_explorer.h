#pragma once
// The dead explorer at the underworld's portal. Once the player knows the ghost
// ritual, three offerings (a coconut, the wild boar's hair, a vanilla cookie)
// wake his ghost; the player then walks up to the ghost and talks to him. His
// own talk verb goes to the ghost once the ghost is there.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class interactable_dead_explorer : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(interactable_dead_explorer, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<interactable_dead_explorer>& c);

  std::vector<std::string> combination_array = {"coconut", "dead_wild_boar_hair", "coockie_vanil"};
  platform::Ref<platform::Animator> ritual_item_anim;      // "go"
  platform::Ref<platform::SpriteRenderer> sp_item_ritual;  // the offering on the ritual spot
  platform::Ref<platform::Object> ghost;
  platform::Ref<Interactable_actor> ghost_actor;
  platform::Ref<platform::Object> step_ghost;
  int movie_step = 0;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void end_use_item_action() override;
  void talk_action() override;
  void continue_script() override;

  void check_ghost();
};

}  // namespace game
