/*
 * Runs Paulo's talk and, when it ends on any title but paulo_exit_1, a serving script in place of
 * the normal end of the conversation. The last title played decides the drink, and the glasses the
 * player holds decide the step at which the script enters. Each call of continue_script then moves
 * movie_step on by one. Steps with a grab animation schedule the next call themselves; the others
 * leave it to whatever drives the current cutscene director.
 */
#include "conversations/underworld/paulo_dialogtree.h"

#include "conversations/kit/row_table.h"
#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"

namespace game {

void paulo_dialogtree::describe(platform::ClassBuilder<paulo_dialogtree>& c) {
  using P = paulo_dialogtree;
  // The strings passed to invoke further down are these registered names, so the two must change
  // together.
  c.field("glass_sp", &P::glass_sp)
      .op("continue_script", &P::continue_script)
      .op("grab_glass", &P::grab_glass)
      .op("animate_use", &P::animate_use)
      .op("end_grab_animation", &P::end_grab_animation);
}

void paulo_dialogtree::create_tree() {
  build_rows(to_rows({
      as_starting({"paulo_intro_1", "paulo_intro_", 1, 9, "none", "none", "none", true}),
      as_secondary_start({"paulo_introb_1", "paulo_introb_", 1, 3}),
      {"paulo_b_1", "paulo_b_", 1, 1, "none", "exit"},
      {"paulo_c_1", "paulo_c_", 1, 1, "none", "exit"},
      {"paulo_d_1", "paulo_d_", 1, 4, "none", "none", "none", true},
      {"paulo_e_1", "paulo_e_", 1, 4, "none", "none", "none", true},
      {"paulo_f_1", "paulo_f_", 1, 3},
      {"paulo_exit_1", "paulo_exit_", 1, 2, "none", "exit"},
  }));
}

std::string paulo_dialogtree::ordered() const {
  // Any title other than paulo_b_1 counts as the soda, paulo_c_1 included.
  return current_drink == "paulo_b_1" ? "rum" : "flash_of_diet_soda";
}

void paulo_dialogtree::start_dialog(Dialog_item& _diag) {
  current_drink = _diag.title;
  Dialog_tree::start_dialog(_diag);
}

void paulo_dialogtree::end_conversation() {
  // After an order the base class's ending is not run; start_movie detaches the dialog tree
  // itself.
  if (current_drink == "paulo_exit_1") {
    Dialog_tree::end_conversation();
    return;
  }
  start_movie();
}

void paulo_dialogtree::start_movie() {
  if (platform::SpriteRenderer* glass = glass_sp.get())
    if (Inventory_bh* inv = root::state().inventory.get())
      glass->set_sprite(inv->get_item_sprite(ordered(), 1));
  root::state().current_dialog_tree = nullptr;
  // One less than the step to play, since continue_script increments first: 5 begins at step 6,
  // past the return of a glass.
  movie_step = 5;
  root::state().current_cutscene_director = this;
  const char* const glasses[] = {"sewer_water_glass", "rum", "flash_of_diet_soda",
                                 "empty_glass_long"};
  bool holds_one = false;
  for (const char* g : glasses) holds_one = holds_one || root::get_item(g);
  if (holds_one) {
    // An empty glass enters at step 1, any other glass at step 2, each with its own monologue.
    movie_step = root::get_item("empty_glass_long") ? 0 : 1;
    for (const char* g : {"empty_glass_long", "flash_of_diet_soda", "rum", "sewer_water_glass"})
      root::remove_item(g, 1);
  }
  // Tested last so that it overrides the entry chosen above: 99 leads to step 100, where no drink
  // is served.
  if (root::get_event("fishbarf")) movie_step = 99;
  continue_script();
}

void paulo_dialogtree::continue_script() {
  ++movie_step;
  if (Game_Character* player = root::state().player_script.get()) player->clean_character_actions();
  switch (movie_step) {
    case 1:
      root::create_player_monologe({"paulo_glass_1", "paulo_glass_2"});
      // The next call turns this into 5, so step 2, the monologue for the other glasses, is
      // skipped.
      movie_step = 4;
      break;
    case 2:
      root::create_player_monologe({"paulo_drink_1", "paulo_drink_2", "paulo_drink_3"});
      movie_step = 4;
      break;
    case 5:
      invoke("animate_use", 0.2f);
      break;
    case 6:
      root::create_player_monologe({"paulo_abc_2"});
      break;
    case 7:
      animate_barman_give();
      break;
    case 8:
      root::create_player_monologe({"paulo_abc_3"});
      break;
    case 9:
      // animate_use starts at 0.2 s and ends the grab 0.5 s later, so grab_glass at 0.7 s adds the
      // drink just as the glass on the bar is hidden. The next step, 10, follows at about 1.2 s
      // and gives input back.
      invoke("animate_use", 0.2f);
      invoke("grab_glass", 0.7f);
      break;
    case 10:
      root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    case 100:
      root::state().current_cutscene_director = nullptr;
      root::create_player_monologe({"paulo_glass_1", "paulo_sewerglass_2", "paulo_sewerglass_3",
                                    "paulo_sewerglass_4", "paulo_sewerglass_5"});
      break;
    default:
      break;
  }
}

void paulo_dialogtree::animate_barman_give() {
  if (dialog_actor && dialog_actor->body) dialog_actor->body->set_trigger("give");
}

void paulo_dialogtree::animate_use() {
  if (Game_Character* player = root::state().player_script.get()) player->animate("grab");
  invoke("end_grab_animation", 0.5f);
}

void paulo_dialogtree::end_grab_animation() {
  if (platform::SpriteRenderer* glass = glass_sp.get()) glass->object().set_active(false);
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
  invoke("continue_script", 0.5f);
}

void paulo_dialogtree::grab_glass() {
  root::add_item(ordered(), 1, true);
}

MURKMOOR_REGISTER_COMPONENT(paulo_dialogtree)

}  // namespace game
