#pragma once
// Giovani at the counter. First he takes the money the player owes him (and
// gives some change back); once he has told of El Café de la Muerte he takes
// its four ingredients in any order, and the fourth brews the cafe. The money
// is taken once ("cidpaygio") and the cafe brewed once ("cidcompcafe").
#include <string>
#include <vector>

#include "engine/interaction/Interactable_actor.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class giovani_anim_script;

class Interactable_actor_giovani : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_actor_giovani, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_actor_giovani>& c);

  std::vector<std::string> combine_array = {"lot_of_money", "piranha_scales", "anti_guil_pills",
                                            "tomatoe", "paper_boat"};
  platform::Ref<platform::SpriteRenderer> sp_item;  // the cup on the counter
  platform::SpriteRef spr_cafe;                     // the cafe shown in it
  platform::Ref<giovani_anim_script> anim_script;

  void use_with_item_selected() override;
  void use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;
  bool check_completes_cafe() const;

  // What he takes now.
  std::vector<std::string> wanted() const;
};

}  // namespace game
