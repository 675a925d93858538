#pragma once
// The vulture merchant: his talk, a greeting of its own once the warlock ID has
// been shown, and the trade level "items" his hotspot opens when he is given a
// ritual item. The choice there puts the wanted item in his hand and keeps it
// for his hand-over script.
#include <string>
#include <vector>

#include "engine/dialogue/Dialog_tree.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/market/Itrade_tree.h"

namespace game {

class merchant_dialogtree : public Dialog_tree, public Itrade_tree {
  MURKMOOR_COMPONENT(merchant_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<merchant_dialogtree>& c);

  platform::Ref<platform::SpriteRenderer> sp_item;  // what he holds up
  static constexpr const char* cid_give_wlockID = "cid_give_wlockID";
  static constexpr const char* branch_ecto = "gost_ecto";
  static constexpr const char* branch_mask = "ritual_mask";
  static constexpr const char* branch_chess = "ouja_chess";
  static constexpr const char* branch_voodo = "vudu_bear";
  static constexpr const char* lvl_items = "items";
  std::vector<std::string> item_branches = {branch_ecto, branch_mask, branch_chess, branch_voodo};
  std::string buffer_item;
  bool item_sequence = false;
  item_ref id_starting_diag;

  void start_conversation() override;
  void check_branches_events() override;
  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;

  void start_item_conversation(const std::string& last_item) override;
  std::string get_buffer_item() const override { return buffer_item; }
  void reset_item_sprite() override;

 private:
  void show_in_hand(const std::string& item);
};

}  // namespace game
