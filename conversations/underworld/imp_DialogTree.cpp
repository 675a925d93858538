/*
 * Builds the imp's talk and runs his cookie exchange. A cookie item passed to set_coockie moves
 * the tree to a level of four flavours, where the branch check hides the one matching that item.
 * Choosing a flavour stores its item name, and the end of the conversation then plays a timed
 * hand-over instead of the usual ending. The stored name links these steps, and "none" means that
 * nothing is due.
 */
#include "conversations/underworld/imp_DialogTree.h"

#include "conversations/kit/row_table.h"
#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"

namespace game {

void imp_DialogTree::describe(platform::ClassBuilder<imp_DialogTree>& c) {
  // The two op names are the strings given to invoke below, so each pair has to be renamed
  // together.
  c.field("sp_coockie", &imp_DialogTree::sp_coockie)
      .op("get_coockie", &imp_DialogTree::get_coockie)
      .op("coockie_end_comment", &imp_DialogTree::coockie_end_comment);
}

void imp_DialogTree::create_tree() {
  // The range from 1 to 0 is empty on purpose: a flavour row takes its text from the explicit pair
  // of lines, its own title and the shared imp_coockie_2.
  auto flavour = [&](const char* title, const std::string& branch) {
    return row_entry{title,  "",     1,     0,      lvl_coockie,
                     "exit", branch, false, "none", {title, "imp_coockie_2"}};
  };
  // The exit row appears twice because it is offered both at the top level and on level e.
  build_rows(to_rows({
      as_starting({"imp_intro_1", "imp_intro_", 1, 19, "none", "none", "none", true}),
      as_secondary_start({"imp_introb_1", "imp_introb_", 1, 1}),
      {"imp_a_1", "imp_a_", 1, 6},
      {"imp_b_1", "imp_b_", 1, 12},
      {"imp_c_1", "imp_c_", 1, 10},
      {"imp_d_1", "imp_d_", 1, 10},
      {"imp_e_1", "imp_e_", 1, 2, "none", "e"},
      {"imp_e1_1", "imp_e1_", 1, 6, "e", "none"},
      {"imp_e2_1", "imp_e2_", 1, 9, "e", "none"},
      {"imp_e3_1", "imp_e3_", 1, 11, "e", "none"},
      {"imp_f_1", "imp_f_", 1, 6, "none", "none", "f"},
      {"imp_exit_1", "imp_exit_", 1, 2, "e", "exit"},
      {"imp_exit_1", "imp_exit_", 1, 2, "none", "exit"},
      flavour("imp_chocolate_1", branch_choco),
      flavour("imp_pistachio_1", branch_pistachio),
      flavour("imp_vanilla_1", branch_vanilla),
      flavour("imp_blueberry_1", branch_blue),
  }));
}

void imp_DialogTree::set_coockie(const std::string& item) {
  // An unknown item gives an empty string, which the branch check takes as no flavour to hide.
  last_coockie = item == "coockie_vanil"  ? branch_vanilla
                 : item == "coockie_pist" ? branch_pistachio
                 : item == "coockie_choc" ? branch_choco
                 : item == "coockie_blue" ? branch_blue
                                          : std::string();
  actual_level = lvl_coockie;
  root::state().current_dialog_tree = this;
  root::set_Input_blocked(true);
}

void imp_DialogTree::check_branches_events() {
  Dialog_tree::check_branches_events();
  // All four are opened first and the matching one closed after, so the order matters. With
  // coockie_choc, the chocolate branch closes and the other three remain.
  for (const std::string* b : {&branch_choco, &branch_pistachio, &branch_vanilla, &branch_blue})
    set_branch(*b, true);
  if (!last_coockie.empty()) set_branch(last_coockie, false);
  if (root::get_event("rinobrokenstaff")) set_branch("f", true);
}

void imp_DialogTree::start_dialog(Dialog_item& _diag) {
  // Only the four flavour branches set the name; any other dialog leaves it unchanged.
  if (_diag.branch_name == branch_vanilla) buffered_coockie = "coockie_vanil";
  if (_diag.branch_name == branch_choco) buffered_coockie = "coockie_choc";
  if (_diag.branch_name == branch_blue) buffered_coockie = "coockie_blue";
  if (_diag.branch_name == branch_pistachio) buffered_coockie = "coockie_pist";
  Dialog_tree::start_dialog(_diag);
}

void imp_DialogTree::end_conversation() {
  // Without a chosen cookie this is an ordinary ending. Otherwise the base call is skipped and the
  // hand-over takes its place.
  if (buffered_coockie == "none") {
    Dialog_tree::end_conversation();
    return;
  }
  if (platform::SpriteRenderer* hand = sp_coockie.get())
    if (Inventory_bh* inv = root::state().inventory.get())
      hand->set_sprite(inv->get_item_sprite(buffered_coockie, 1));
  if (dialog_actor && dialog_actor->body) dialog_actor->body->set_bool("give", true);
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("grab");
  }
  // The give and grab poses hold for half a second before the item is added, and the closing
  // comment follows half a second later, one second in all.
  invoke("get_coockie", 0.5f);
}

void imp_DialogTree::get_coockie() {
  if (dialog_actor && dialog_actor->body) dialog_actor->body->set_bool("give", false);
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
  root::add_item(buffered_coockie, 1, true);
  // Must come after add_item, which still needs the name, and must not be left out, or the next
  // conversation would end by giving the same cookie again.
  buffered_coockie = "none";
  root::state().current_dialog_tree = nullptr;
  invoke("coockie_end_comment", 0.5f);
}

void imp_DialogTree::coockie_end_comment() {
  root::create_player_monologe(end_coockie_diag);
}

MURKMOOR_REGISTER_COMPONENT(imp_DialogTree)

}  // namespace game
