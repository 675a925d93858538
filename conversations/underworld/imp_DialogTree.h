#pragma once
// The imp scout's tree: her talk about cookies, and the flavour level her
// hotspot opens when she is given a cookie (or the ID card): the other flavours
// are offered, and the chosen cookie is handed over after the talk with a short
// comment.
#include <string>
#include <vector>

#include "engine/dialogue/Dialog_tree.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/gate/Icookie_tree.h"

namespace game {

class imp_DialogTree : public Dialog_tree, public Icookie_tree {
  MURKMOOR_COMPONENT(imp_DialogTree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<imp_DialogTree>& c);

  platform::Ref<platform::SpriteRenderer> sp_coockie;  // the cookie in her hand
  std::vector<std::string> end_coockie_diag = {"imp_coockie_3", "imp_coockie_4", "imp_coockie_5",
                                               "imp_coockie_6"};
  std::string lvl_coockie = "lvl_coockie";
  std::string branch_choco = "branch_choco";
  std::string branch_pistachio = "branch_pistachio";
  std::string branch_vanilla = "branch_vanilla";
  std::string branch_blue = "branch_blue";
  std::string last_coockie;  // the flavour just given: kept closed
  std::string buffered_coockie = "none";

  void check_branches_events() override;
  void end_conversation() override;
  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;

  void set_coockie(const std::string& item) override;
  void get_coockie();
  void coockie_end_comment();
};

}  // namespace game
