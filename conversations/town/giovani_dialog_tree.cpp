/*
 * Builds the barman's rows for both acts and carries out his orders in two stages. start_dialog
 * only notes what a choice will bring: an item, a player animation and whether glasses are taken
 * back. The next branch check acts on those notes, clears them, and then opens branches from
 * payment and from the glasses still held. The buffers are therefore the link between the choice
 * and its effect, and "none" marks an empty one.
 */
#include "conversations/town/giovani_dialog_tree.h"

#include "conversations/kit/series_rows.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void giovani_dialog_tree::describe(platform::ClassBuilder<giovani_dialog_tree>& c) {
  using G = giovani_dialog_tree;
  c.field("sp_item", &G::sp_item)
      .field("spr_salt", &G::spr_salt)
      .field("spr_fernet", &G::spr_fernet)
      .field("spr_beer", &G::spr_beer)
      .field("spr_soda", &G::spr_soda)
      .field("anim", &G::anim)
      .op("end_animate_player", &G::end_animate_player);
}

void giovani_dialog_tree::create_tree() {
  tree_act1();
}

// Despite its name this builds the rows of both acts; built_if sorts them out.
void giovani_dialog_tree::tree_act1() {
  using namespace rows;
  // The two act conditions are opposites, so a row gated by one is never built together with a row
  // gated by the other. Rows with neither gate, such as "diag_gioch1_b_1", are built in both acts.
  const std::vector<tree_condition> act1 = {without_event("act2")};
  const std::vector<tree_condition> act2 = {on_event("act2")};
  const std::vector<tree_condition> crypt = {on_event("act2"), on_event("cidknowromerocript")};
  const Dialog_row_line drinks_resp = line("giovact2_c2_drinks_resp", "drink");
  data = {};
  // Three rows share the title "giovact2_c2_1" and differ in branch: without a glass, with one,
  // and when no more drinks are served. The last leads to "exit" instead of the drinks on level
  // "c2". The check at the end of this code opens one of the three at a time.
  data.rows = {
      row("diag_giovanich1_intro_1", "diag_giovanich1_intro_", 1, 2).starting(),
      row("diag_gioch1_a_1", "diag_gioch1_a_", 1, 3).built_if(act1),
      row("diag_gioch1_b_1", "diag_gioch1_b_", 1, 6).branch(branch_nopay),
      row("diag_gioch1_c_1", "diag_gioch1_c_", 1, 2).branch(branch_nopay),
      row("diag_gioch1_d_1", "diag_gioch1_d_", 1, 3).built_if(act1),
      row("giovact2_a_1", "giovact2_a_", 1, 2).built_if(act2),
      row("giovact2_b_1", "giovact2_b_", 1, 9).built_if(act2),
      row("giovact2_c_1", "giovact2_c_", 1, 2).to("c").branch(branch_pay).built_if(act2),
      row("giovact2_c1_1", "giovact2_c1_", 1, 2).at("c").to("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c2_1", "giovact2_c2_", 1, 3)
          .at("c")
          .to("c2")
          .branch(branch_noglass)
          .built_if(act2),
      row("giovact2_c2_1", {line("giovact2_c2_1"), line("giovact2_c2_glass_1"),
                            line("giovact2_c2_glass_2"), line("giovact2_c2_glass_3")})
          .at("c")
          .to("c2")
          .branch(branch_glass)
          .built_if(act2),
      row("giovact2_c2_1",
          {line("giovact2_c2_1"), line("giovact2_c2_glass_1"), line("dh_door_2c1g_q_1"),
           line("giovact2_c2_glass_3"), line("paulo_sewerglass_4")})
          .at("c")
          .exits()
          .branch(branch_no_more_drinks)
          .built_if(act2),
      row("giovact2_c1a_1", "giovact2_c1a_", 1, 2).at("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c1b_1", "giovact2_c1b_", 1, 2).at("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c1c_1", "giovact2_c1c_", 1, 2).at("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c1d_1", "giovact2_c1d_", 1, 2).at("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c1f_1",
          series_lines("giovact2_c1f_", 1, 6, {{2, line("giovact2_c1f_2", "drink")}}))
          .at("c1")
          .branch(branch_pay)
          .once()
          .built_if(act2),
      row("giovact2_c1e_1", "giovact2_c1e_", 1, 11).at("c1").branch(branch_pay).built_if(act2),
      row("giovact2_c2a_1", {line("giovact2_c2a_1"), drinks_resp})
          .at("c2")
          .branch(branch_pay)
          .built_if(act2),
      row("giovact2_c2b_1", {line("giovact2_c2b_1"), drinks_resp})
          .at("c2")
          .branch(branch_pay)
          .built_if(act2),
      row("giovact2_c2c_1", {line("giovact2_c2c_1"), drinks_resp})
          .at("c2")
          .branch(branch_pay)
          .built_if(act2),
      row("giovact2_d_1", {line("giovact2_d_1"), line("giovact2_dno_2")})
          .branch(branch_nopay)
          .built_if(crypt),
      row("giovact2_d_1",
          [] {
            // The extra line goes between keys 12 and 13, which a single series cannot express: 12
            // + 1 + 7 gives 20 lines.
            std::vector<Dialog_row_line> l = series_lines("giovact2_d_", 1, 12);
            l.push_back(line("cafe_muerte_desc_2"));
            for (const Dialog_row_line& more : series_lines("giovact2_d_", 13, 19))
              l.push_back(more);
            return l;
          }())
          .branch(branch_pay)
          .once()
          .records("cidknowcafe")
          .built_if(crypt),
      row("giovact2_d1_1", "giovact2_d1_", 1, 2).branch(branch_cafe).built_if(crypt),
      row("diag_gioch1_e_1", "diag_gioch1_e_", 1, 2).exits(),
  };
  // Replaces the two lines of the row with the same title. If only the tomato and the hat have
  // been given, it plays the three prefix lines, then d1_4, the conjunction d1_6 and d1_5. With a
  // single entry left the conjunction is dropped.
  data.checklists = {{"giovact2_d1_1",
                      {line("giovact2_d1_1"), line("cafe_muerte_desc_2"), line("giovact2_d1_2")},
                      {{line("giovact2_d1_3"), "cidgivetomato"},
                       {line("giovact2_d1_4"), "cidgivefishscales"},
                       {line("giovact2_d1_5"), "cidgivepillsag"},
                       {line("giovact2_d1_7"), "cidgivehat"}},
                      line("giovact2_d1_6")}};
  data_dialog_tree::create_tree();
}

// Leaves the shown sprite alone when the renderer or the sprite is not set.
void giovani_dialog_tree::hand(const platform::SpriteRef& sprite) {
  if (platform::SpriteRenderer* r = sp_item.get(); r && sprite) r->set_sprite(sprite);
}

// Notes the effects of the chosen order before the base class starts its lines. Choosing
// "giovact2_c2b_1", for example, shows the beer sprite at once, but the glass is taken and
// "glas_of_beer" added only at the next branch check.
void giovani_dialog_tree::start_dialog(Dialog_item& _diag) {
  const std::string& t = _diag.title;
  struct order {
    const char* title;
    const platform::SpriteRef* sprite;
    const char* item;
    bool glass;
  };
  const order orders[] = {
      {"giovact2_c1f_1", &spr_salt, "bowl_of_salt", false},
      {"giovact2_c2a_1", &spr_soda, "flash_of_diet_soda", true},
      {"giovact2_c2b_1", &spr_beer, "glas_of_beer", true},
      {"giovact2_c2c_1", &spr_fernet, "glas_fernet", true},
  };
  bool ordered = false;
  for (const order& o : orders) {
    if (t != o.title) continue;
    hand(*o.sprite);
    // The salt is the one order that leaves the player's glasses alone.
    if (o.glass) buffered_remove_glass = true;
    buffered_item = o.item;
    buffered_animation = "grab";
    ordered = true;
  }
  // The title cannot tell the "giovact2_c2_1" rows apart, so the second line is tested: it is
  // "giovact2_c2_glass_1" only in the two rows where a glass is involved. The player then makes
  // the grab movement without an item being buffered.
  if (!ordered && _diag.dialog_sequence.size() > 1 &&
      _diag.dialog_sequence[1].dialog == "giovact2_c2_glass_1")
    buffered_animation = "grab";
  data_dialog_tree::start_dialog(_diag);
}

// Plays the buffered movement once; clearing the buffer keeps later checks from repeating it.
void giovani_dialog_tree::animate_player() {
  if (buffered_animation == "none") return;
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate(buffered_animation);
  }
  // Calls by the name registered in describe, to end the grab after a short delay.
  invoke("end_animate_player", 0.5f);
  buffered_animation = "none";
}

void giovani_dialog_tree::end_animate_player() {
  if (platform::Animator* a = anim.get()) a->set_bool("item", false);
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
}

// Asks for one of every kind in glas_kinds to be removed, without checking which are held. The
// flag is cleared either way, so one order takes glasses once.
void giovani_dialog_tree::remove_glasses() {
  if (buffered_remove_glass)
    for (const std::string& glass : glas_kinds) root::remove_item(glass, 1);
  buffered_remove_glass = false;
}

bool giovani_dialog_tree::check_glasses() const {
  for (const std::string& glass : glas_kinds)
    if (root::get_item(glass)) return true;
  return false;
}

// The order of the steps matters. Old glasses go before the new item is added, so the removal
// cannot take what was just handed over, and both come before check_glasses, which must see the
// updated inventory.
void giovani_dialog_tree::check_branches_events() {
  animate_player();
  remove_glasses();
  if (buffered_item != "none") {
    root::add_item(buffered_item, 1, true);
    buffered_item = "none";
  }
  // This resets the open branches, since data.reset keeps its default, so the branches below have
  // to be set after it.
  data_dialog_tree::check_branches_events();
  if (root::get_event("cidpaygio")) {
    set_branch(branch_pay, true);
    // This event outranks the glasses: once it is recorded, holding one no longer matters.
    if (root::get_event("gfernetpig"))
      set_branch(branch_no_more_drinks, true);
    else
      set_branch(check_glasses() ? branch_glass : branch_noglass, true);
  } else {
    set_branch(branch_nopay, true);
  }
  // Tested apart from payment, so the reminder row can be open in either case, until "cidcompcafe"
  // is recorded.
  if (root::get_event("giovact2_d_1") && !root::get_event("cidcompcafe"))
    set_branch(branch_cafe, true);
}

MURKMOOR_REGISTER_COMPONENT(giovani_dialog_tree)

}  // namespace game
