#pragma once
// Dark Alberto in his lair. His chalkboard's look line changes once he has
// explained it; what he offers to talk about follows the remote and the lava
// fall: the plan to open it, then the cave beyond, then the jail.
#include <string>

#include "engine/dialogue/Dialog_tree.h"

namespace game {

class Interactable_object;

class darkalb_treediag : public Dialog_tree {
  MURKMOOR_COMPONENT(darkalb_treediag, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<darkalb_treediag>& c);

  platform::Ref<Interactable_object> chalkboard;
  std::string event_chalk = "darlair_chalkboard";
  std::string event_lavafall_open = "openlavafall";

  void scene_start() override;
  void check_branches_events() override;
  void create_tree() override;

  void check_chalkboard_event();
};

}  // namespace game
