/*
 * Builds the merchant's rows and gives two ways into them: the ordinary talk, whose greeting and
 * open branch depend on the event cid_give_wlockID, and the trade, which goes straight to the
 * level "items". In a trade the first row started is taken as the choice: its title picks the item
 * that is kept in buffer_item and shown through sp_item. The flag item_sequence links the opening
 * of the trade to that first row.
 */
#include "conversations/underworld/merchant_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void merchant_dialogtree::describe(platform::ClassBuilder<merchant_dialogtree>& c) {
  c.field("sp_item", &merchant_dialogtree::sp_item);
}

void merchant_dialogtree::create_tree() {
  // The four trade rows share these two answer lines. Their range of 1 to 0 is empty, so what is
  // spoken comes from the explicit list at the end of each row.
  const std::vector<std::string> answer = {"vulture_man_exchangeans_1",
                                           "vulture_man_exchangeans_2"};
  build_rows(to_rows({
      as_starting({"merchant_intro_1", "merchant_intro_", 1, 12, "none", "none", "none", true}),
      as_secondary_start({"merchant_introb_1", "merchant_introb_", 1, 2}),
      {"merchant_a_1", "merchant_a_", 1, 5, "none", "none", "a"},
      {"merchant_b_1", "merchant_b_", 1, 5},
      {"merchant_c_1", "merchant_c_", 1, 4},
      {"merchant_e_1", "merchant_e_", 1, 5, "none", "none", cid_give_wlockID},
      {"merchant_d_1", "merchant_d_", 1, 4, "none", "none", cid_give_wlockID},
      {"merchant_exit_1", "merchant_exit_", 1, 2, "none", "exit"},
      {"cid_wants_voodo",
       "",
       1,
       0,
       lvl_items,
       "exit",
       branch_voodo,
       false,
       "none",
       {"cid_wants_voodo", answer[0], answer[1]}},
      {"cid_wants_chess",
       "",
       1,
       0,
       lvl_items,
       "exit",
       branch_chess,
       false,
       "none",
       {"cid_wants_chess", answer[0], answer[1]}},
      {"cid_wants_mask",
       "",
       1,
       0,
       lvl_items,
       "exit",
       branch_mask,
       false,
       "none",
       {"cid_wants_mask", answer[0], answer[1]}},
      {"cid_wants_ecto",
       "",
       1,
       0,
       lvl_items,
       "exit",
       branch_ecto,
       false,
       "none",
       {"cid_wants_ecto", answer[0], answer[1]}},
  }));
  // Built apart from the table because the returned item is needed later, when start_conversation
  // makes it the starting dialog.
  id_starting_diag = build_row(to_row({"merchant_introc_1", "merchant_introc_", 1, 4}));
}

void merchant_dialogtree::start_conversation() {
  if (root::get_event(cid_give_wlockID)) starting_dialog = id_starting_diag;
  Dialog_tree::start_conversation();
}

void merchant_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  // Just one of the two branches opens: row a before the event, rows e and d after it.
  set_branch(root::get_event(cid_give_wlockID) ? cid_give_wlockID : "a", true);
}

void merchant_dialogtree::start_item_conversation(const std::string& last_item) {
  root::state().current_dialog_tree = this;
  root::set_Input_blocked(true);
  actual_level = lvl_items;
  reset_branches();
  item_sequence = true;
  // Runs after reset_branches, which would otherwise undo it. With last_item "ritual_mask" the
  // ecto, chess and voodo branches open; a name outside the list leaves all four open.
  for (const std::string& b : item_branches)
    if (b != last_item) set_branch(b, true);
  set_current_items();
  create_UI();
}

void merchant_dialogtree::start_dialog(Dialog_item& _diag) {
  if (item_sequence) {
    // Cleared at once, so that later rows of the same talk leave the buffered item alone.
    item_sequence = false;
    static const std::pair<const char*, const char*> kWants[] = {
        {"cid_wants_voodo", "vudu_bear"},
        {"cid_wants_chess", "ouja_chess"},
        {"cid_wants_mask", "ritual_mask"},
        {"cid_wants_ecto", "gost_ecto"},
    };
    // The title cid_wants_mask buffers ritual_mask, for example; a title not in the table keeps
    // the earlier buffer_item.
    for (const auto& [title, item] : kWants)
      if (_diag.title == title) buffer_item = item;
    run().log().info("item buffered: " + buffer_item);
    show_in_hand(buffer_item);
  }
  Dialog_tree::start_dialog(_diag);
}

void merchant_dialogtree::show_in_hand(const std::string& item) {
  platform::SpriteRenderer* hand = sp_item.get();
  Inventory_bh* inv = root::state().inventory.get();
  if (hand && inv) hand->set_sprite(inv->get_item_sprite(item, 1));
}

void merchant_dialogtree::reset_item_sprite() {
  show_in_hand("lucky_cat");
}

MURKMOOR_REGISTER_COMPONENT(merchant_dialogtree)

}  // namespace game
