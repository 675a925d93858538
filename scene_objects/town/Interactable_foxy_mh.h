#pragma once
// Foxy in the mayor's house, standing in front of his backpack once the office
// is open: shown the rabbit's foot and the mongoose's empty wallet, he leaves
// (his leaving scene calls foxy_leaves) and the backpack can be taken.
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Game_Character;
class HoleNodeGrid;
class Ifoxy_leaves_movie;

class Interactable_foxy_mh : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_foxy_mh, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_foxy_mh>& c);

  platform::Ref<HoleNodeGrid> hole;        // blocked while Foxy stands there
  platform::Ref<HoleNodeGrid> chest_hole;  // switched on when he leaves
  platform::Ref<Game_Character> foxy_char;
  platform::Ref<Ifoxy_leaves_movie> cutscene_leave;
  platform::Ref<Interactable_object> purse;  // the backpack
  bool auto_activate_hole = true;

  void scene_start() override;
  void use_with_item_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;

  void set_backpack();
  void foxy_leaves();
  void setpathblockfree();
};

}  // namespace game
