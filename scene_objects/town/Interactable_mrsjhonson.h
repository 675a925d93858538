#pragma once
// Mrs Johnson at the mayor's door. Her scare item (the scene's) makes her drop
// the agenda and starts her scared scene; the modified agenda put back on her
// desk lets her conversation open the office.
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace game {

class cutscene_director;

class Interactable_mrsjhonson : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_mrsjhonson, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_mrsjhonson>& c);

  static constexpr int kEmoteScare = 5;  // EMOTE_BICI_HORN
  static constexpr int kEmoteAfterScare = 6;

  platform::Ref<cutscene_director> cutscene_scared;
  platform::Ref<platform::Collider> book_col;  // the agenda on her desk
  platform::ClipRef sfx_put_book;
  platform::Ref<platform::Animator> body;  // taken from her tree's speaker

  void scene_start() override;
  void use_with_item_selected() override;
  void use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;

  void disable_book();
};

}  // namespace game
