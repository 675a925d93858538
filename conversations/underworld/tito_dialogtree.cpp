/*
 * Runs Tito's talk, the drink menu on level lvl_drinks and the serving script that follows a
 * choice there. select_item notes the choice in movie and passes the drink on to drink_script;
 * end_conversation then starts the script instead of the normal ending. The script alternates
 * between player monologues and Tito's animation, with movie_step holding the next step to play.
 */
#include "conversations/underworld/tito_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "scene_objects/underworld/bar/Interactable_drink.h"

namespace game {

void tito_dialogtree::describe(platform::ClassBuilder<tito_dialogtree>& c) {
  using T = tito_dialogtree;
  c.field("tito", &T::tito)
      .field("glass", &T::glass)
      .field("sp_glass", &T::sp_glass)
      .field("sprite_glassfull", &T::sprite_glassfull)
      .field("drink_script", &T::drink_script)
      .field("sfx_glass", &T::sfx_glass)
      .field("sfx_shake", &T::sfx_shake)
      .op("continue_script", &T::continue_script)
      .op("animate_give", &T::animate_give);
}

void tito_dialogtree::create_tree() {
  // Two titles appear twice, and the open branch decides which row is offered. tito_b_1 leads to
  // the menu only under event_drinks; tito_b3_1 ends the talk under diamond, but under nodiamond
  // returns to the menu.
  build_rows(to_rows({
      as_starting({"tito_intro_1", "tito_intro_", 1, 5, "none", "none", "none", true}),
      as_secondary_start({"tito_introb_1", "tito_introb_", 1, 2}),
      {"tito_a_1", "tito_a_", 1, 8},
      {"tito_b_1", "tito_b_", 1, 7, "none", "none", event_nodrinks},
      {"tito_b_1", "tito_b_", 1, 4, "none", lvl_drinks, event_drinks},
      {"tito_c_1", "tito_c_", 1, 5},
      {"tito_b1_1", "tito_b1_", 1, 1, lvl_drinks, "exit"},
      {"tito_b2_1", "tito_b2_", 1, 1, lvl_drinks, "exit"},
      {"tito_b3_1", "tito_b3_", 1, 1, lvl_drinks, "exit", diamond},
      {"tito_b3_1",
       "tito_b3_",
       1,
       1,
       lvl_drinks,
       lvl_drinks,
       nodiamond,
       false,
       "none",
       {"tito_drinknodiam_1", "tito_drinknodiam_2", "tito_drinknodiam_3"}},
      {"tito_b4_1", "tito_b4_", 1, 1, lvl_drinks, "exit"},
      {"tito_b5_1", "tito_b5_", 1, 1, lvl_drinks, "exit"},
      {"tito_b6_1", "tito_b6_", 1, 1, lvl_drinks, "exit"},
      {"tito_exit_1", "tito_exit_", 1, 2, "none", "exit"},
  }));
}

void tito_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  const bool free_drinks = root::get_event(event_drinks);
  if (!free_drinks) set_branch(event_nodrinks, true);
  // While a served glass is still active on the bar, neither tito_b_1 row is opened here: the
  // drinks are free, but no new one can be ordered.
  const bool glass_waiting = glass && glass->active_self();
  if (free_drinks && !glass_waiting) set_branch(event_drinks, true);
  if (!root::get_event("out_of_dimonds")) {
    set_branch(diamond, true);
  } else {
    set_branch(nodiamond, true);
    has_diamonds = false;
  }
}

void tito_dialogtree::select_item(int _indx) {
  // The level is read before the base class handles the choice, since that may move the talk to
  // another level.
  if (actual_level == lvl_drinks) movie = true;
  Dialog_tree::select_item(_indx);
  if (!selected_item) return;
  if (Interactable_drink* drink = drink_script.get())
    drink->set_drink(selected_item->title, has_diamonds);
}

void tito_dialogtree::end_conversation() {
  if (movie) {
    start_movie();
    return;
  }
  Dialog_tree::end_conversation();
}

void tito_dialogtree::start_movie() {
  // Cleared so that a later talk without an order ends normally.
  movie = false;
  movie_step = 0;
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  continue_script();
}

void tito_dialogtree::continue_script() {
  // The step is advanced before its case runs. In step 1 movie_step is therefore already 2 when
  // animate_give calls back after 2 s, and that call plays the second monologue. Calls after step
  // 3 fall to the default and do nothing.
  switch (movie_step++) {
    case 0:
      root::create_player_monologe({"tito_drinkok_1"});
      break;
    case 1:
      if (sfx_shake) music_manager::play_sound(sfx_shake);
      if (platform::Animator* t = tito.get()) t->set_bool("look", true);
      invoke("animate_give", 2.0f);
      break;
    case 2:
      root::create_player_monologe({"tito_drinkok_2"});
      break;
    case 3:
      root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    default:
      break;
  }
}

void tito_dialogtree::animate_give() {
  if (platform::Animator* t = tito.get()) {
    t->set_bool("look", false);
    t->set_trigger("give");
  }
  // The active glass is also what check_branches_events tests before it offers the menu again.
  if (platform::Object* g = glass.get()) g->set_active(true);
  if (platform::SpriteRenderer* s = sp_glass.get())
    if (sprite_glassfull) s->set_sprite(sprite_glassfull);
  if (sfx_glass) music_manager::play_sound(sfx_glass);
  continue_script();
}

MURKMOOR_REGISTER_COMPONENT(tito_dialogtree)

}  // namespace game
