#pragma once
// Pedro the hot-dog seller, in two versions chosen as the scene starts: in
// chapter I he talks of his clam-ink sauce; in act 2, a demon, he hands over a
// hot-dog card and sausages (shown in his hand, given when the lines end).
#include <string>

#include "conversations/kit/data_dialog_tree.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class pedro_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(pedro_dialogtree, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<pedro_dialogtree>& c);

  std::string branch_ink = "pedroink";
  platform::Ref<platform::SpriteRenderer> item_give;  // what he holds out
  platform::SpriteRef sp_card;
  platform::SpriteRef sp_sausage;

  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;

 private:
  void tree_act1();
  void tree_act2();
};

}  // namespace game
