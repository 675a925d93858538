#pragma once
// The mongoose at the graveyard. Once he has told of the pier and the player
// has seen the footprints, one choice sends him on his patrol: at that level
// the tree hands over to his hotspot (the message "start_movie_walking") and
// stays current until the patrol ends. He holds his spear still while talking.
#include <string>

#include "conversations/kit/data_dialog_tree.h"

namespace game {

class mangoose_dialogTree_graveyard : public data_dialog_tree {
  MURKMOOR_COMPONENT(mangoose_dialogTree_graveyard, data_dialog_tree)

 public:
  static void describe(platform::ClassBuilder<mangoose_dialogTree_graveyard>& c);

  std::string level_movie = "level_movie";

  void scene_start() override;
  void start_conversation() override;
  void continue_conversation() override;
  void end_conversation() override;
  void create_tree() override;

 private:
  void spear(bool animate);
};

}  // namespace game
