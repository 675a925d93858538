#pragma once
// Giovani's talk at the counter. In chapter I: the player's debt. In chapter
// II: food and drink, each order handed over once its lines have ended (the
// item in Giovani's hand, the player reaching for it), and, once the crypt is
// known, El Café de la Muerte with the ingredients still missing.
#include <string>
#include <vector>

#include "conversations/kit/data_dialog_tree.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class giovani_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(giovani_dialog_tree, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<giovani_dialog_tree>& c);

  std::string branch_nopay = "branchnopay";
  std::string branch_pay = "bpay";
  std::string branch_noglass = "noglass";
  std::string branch_glass = "glass";
  std::string branch_cafe = "branch_cafe";
  std::string branch_no_more_drinks = "branch_no_more_drinks";
  platform::Ref<platform::SpriteRenderer> sp_item;  // in Giovani's hand
  platform::SpriteRef spr_salt, spr_fernet, spr_beer, spr_soda;
  bool buffered_remove_glass = false;
  std::string buffered_item = "none";
  std::string buffered_animation = "none";
  platform::Ref<platform::Animator> anim;  // his body; "item" shows what he holds
  std::vector<std::string> glas_kinds = {"glas_fernet", "glas_of_beer", "flash_of_diet_soda"};

  void create_tree() override;
  void check_branches_events() override;
  void start_dialog(Dialog_item& _diag) override;

  void tree_act1();
  void animate_player();
  void remove_glasses();
  bool check_glasses() const;
  void end_animate_player();

 private:
  void hand(const platform::SpriteRef& sprite);
};

}  // namespace game
