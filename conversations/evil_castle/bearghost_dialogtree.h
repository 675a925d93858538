#pragma once
// The ghost bear's conversation: every question is answered with a growl, and
// the player's own roar hands the conversation over to the ghost's hotspot,
// which has the player roar and scares the ghost.
#include "engine/dialogue/Dialog_tree.h"

namespace game {

class Interactable_actor;

class bearghost_dialogtree : public Dialog_tree {
  MURKMOOR_COMPONENT(bearghost_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<bearghost_dialogtree>& c);

  static constexpr const char* bear_groar = "cute_gost_notalk_2";
  static constexpr const char* cid_groar = "cute_gost_notalk_3";

  platform::Ref<Interactable_actor> movie_director;  // the ghost's hotspot

  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;
};

}  // namespace game
