/*
 * Holds the drink currently served and plays the script of drinking it. set_drink fills in the
 * texts and the diamond flag from the chosen dialog line; using or talking to the drink then calls
 * start_cutscene, which blocks input and steps through the animation, the reward with its closing
 * line, and the clean-up. The same object serves one order after another, so the step counter is
 * reset at each start.
 */
#include "scene_objects/underworld/bar/Interactable_drink.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"

namespace game {

void Interactable_drink::describe(platform::ClassBuilder<Interactable_drink>& c) {
  c.field("drink_anim", &Interactable_drink::drink_anim)
      .field("tito_anim", &Interactable_drink::tito_anim)
      .op("continue_script", &Interactable_drink::continue_script)
      .op("end_movie", &Interactable_drink::end_movie);
}

void Interactable_drink::start_cutscene() {
  movie_step = 0;
  root::set_Input_blocked(true);
  root::state().current_cutscene_director = this;
  continue_script();
}

void Interactable_drink::continue_script() {
  Game_Character* player = root::state().player_script.get();
  switch (movie_step++) {
    case 0:
      if (platform::Animator* a = drink_anim.get()) a->set_trigger("go");
      if (player) player->hide_body();
      break;
    case 1:
      if (get_diamond) {
        // Cleared before the item is added, so one order pays out at most once.
        get_diamond = false;
        root::add_item("diamond", 1, true);
        Inventory_item* held = root::get_item("diamond");
        // With two diamonds held, this one makes three, which is above 2 and adds the event.
        if (held && held->quantity > 2) root::add_event("out_of_dimonds");
      }
      if (player) player->show_body();
      create_player_monologe(end_use_dialog);
      break;
    case 2:
      end_movie();
      break;
    default:
      break;
  }
}

// Undoes what start_cutscene set, the director and the input block, and hides the drink last.
// Leaving out either of the first two would keep the game in the cutscene.
void Interactable_drink::end_movie() {
  root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
  if (platform::Animator* a = tito_anim.get()) a->set_trigger("give");
  object().set_active(false);
}

// Looks the title up in a fixed table and stops at the first match. For example "tito_b3_1" with
// diamonds true sets the name diam_vodka and raises get_diamond, which the second script step
// turns into the item.
void Interactable_drink::set_drink(const std::string& title, bool diamonds) {
  struct drink {
    const char* title;
    const char* name;
    const char* look;
    const char* end;
  };
  static const drink kDrinks[] = {
      {"tito_b1_1", "grag_tequila", "grag_tequila_exam", "grag_tequila_notalk"},
      {"tito_b2_1", "penguin_rum", "penguin_rum_exam", "penguin_rum_notalk"},
      {"tito_b3_1", "diam_vodka", "diam_vodka_exam", "diam_vodka_grab_2"},
      {"tito_b4_1", "evil_goo", "evil_goo_exam", "evil_goo_notalk"},
      {"tito_b5_1", "bad_juju", "bad_juju_exam", "bad_juju_notalk"},
      {"tito_b6_1", "cucamonga", "cucamonga_exam", "cucamonga_notalk"},
  };
  for (const drink& d : kDrinks) {
    if (title != d.title) continue;
    display_name = d.name;
    look_dialog = {d.look};
    end_use_dialog = {d.end};
    if (title == "tito_b3_1") get_diamond = diamonds;
    return;
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_drink)

}  // namespace game
