#pragma once
// The three demons barring the castle front. Their opening tells their names
// ("cid3demnames"); row b tells what they want ("cidgstuff"); the questions
// about getting into the castle follow one another. Row b1 waits on an event
// that nothing records, so it is never offered.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class demons_front_castle_dialogtree : public data_dialog_tree {
  MURKMOOR_COMPONENT(demons_front_castle_dialogtree, data_dialog_tree)

 public:
  std::string b1 = "b1";
  std::string d1 = "d1";
  std::string d2 = "d2";
  void create_tree() override;
  void check_branches_events() override;
};

}  // namespace game
