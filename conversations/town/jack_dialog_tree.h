#pragma once
// Jack the werewolf waiting for his bus; his first story opens the question
// about the moon.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class jack_dialog_tree : public data_dialog_tree {
  MURKMOOR_COMPONENT(jack_dialog_tree, data_dialog_tree)

 public:
  std::string event_were_a = "event_were_a";
  void create_tree() override;
};

}  // namespace game
