#pragma once
// Foxy in the mayor's house: his key story records "cidwalkeyknow", and the
// rows on the key and the cursed trophy open from their events.
#include "conversations/kit/data_dialog_tree.h"

namespace game {

class dialog_foxy_mh : public data_dialog_tree {
  MURKMOOR_COMPONENT(dialog_foxy_mh, data_dialog_tree)

 public:
  void create_tree() override;
};

}  // namespace game
