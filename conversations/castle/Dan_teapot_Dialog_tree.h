#pragma once
// Dan as a teapot before the castle. Every line names its speaker: the player
// or Dan (the tree's character); Dan's beats only play an animation. Asking
// about the broken trapdoor leads to the basement questions, where Dan hands
// over the basement key (a beat whose clip gives it); from then on a question
// about the key is offered, at once and on every later visit. The branches are
// never reset.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class Dan_teapot_Dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(Dan_teapot_Dialog_tree, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<Dan_teapot_Dialog_tree>& c);

  static constexpr const char* after_keys = "after_keys";

  Dan_teapot_Dialog_tree();

  void scene_start() override;
  void check_branches_events() override {}
  void create_tree() override;
};

}  // namespace game
