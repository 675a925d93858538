/*
 * Takes three dishes in any order and plays an ending when all are in. use_with_item_selected
 * picks the lines, event and animation for a dish, complete_use_item_action triggers the
 * animation, and end_use_item_action rechecks the strike and makes this object the cutscene
 * director. continue_script then either gives control back or, once "chestgrave" is recorded,
 * steps through the ending.
 */
#include "scene_objects/graveyard/Interactable_pigleton.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/kit/item_answers.h"
#include "scene_objects/kit/line_series.h"

namespace game {

void Interactable_pigleton::describe(platform::ClassBuilder<Interactable_pigleton>& c) {
  using P = Interactable_pigleton;
  c.field("ch_pig", &P::ch_pig)
      .field("step_chest", &P::step_chest)
      .field("combinations_array", &P::combinations_array)
      .field("fernet_lines", &P::fernet_lines)
      .field("sufle_lines", &P::sufle_lines)
      .field("sand_lines", &P::sand_lines)
      .field("end_strike_1", &P::end_strike_1)
      .field("end_strike_2", &P::end_strike_2)
      .op("continue_script", &P::continue_script);
}

void Interactable_pigleton::scene_start() {
  if (Game_Character* pig = ch_pig.get()) pig->look_left();
  // Set in code, so a value placed in the scene does not count.
  remove_combine_item = true;
  if (!root::get_event("cidescapesbase")) object().set_active(false);
}

// False has two meanings: his demands have not been heard yet, or all three dishes are in.
bool Interactable_pigleton::is_on_strike() {
  if (!root::get_event("pigleton_b1_1")) return false;
  if (root::get_event("gsandwitchpig") && root::get_event("gfernetpig") &&
      root::get_event("gsuflepig")) {
    root::add_event("chestgrave");
    return false;
  }
  return true;
}

void Interactable_pigleton::use_with_item_selected() {
  if (!is_on_strike()) {
    check_combination(combine_id, 1);
    return;
  }
  check_combinations(combinations_array, 1);
  const std::string& item = last_string_item_combine;
  // Cleared first, so that an item matching no dish does not replay the last dish's animation.
  triger_name = "none";
  if (item == "tongue_sandwitch") {
    end_use_item_dialog = sand_lines;
    // The dish counts from here, before it is eaten, so the recheck in end_use_item_action already
    // sees the third one.
    root::add_event("gsandwitchpig");
    triger_name = "sand";
  } else if (item == "glas_fernet") {
    end_use_item_dialog = fernet_lines;
    root::add_event("gfernetpig");
    triger_name = "fernet";
  } else if (item == "worm_sufle") {
    end_use_item_dialog = sufle_lines;
    root::add_event("gsuflepig");
    triger_name = "worm";
  }
}

void Interactable_pigleton::cant_use_item_action() {
  if (is_on_strike()) {
    const refusal_table answers({
        {{"town_alley_sugar_cubes"}, line_series("piggleton_item_sugar_", 1, 3)},
        {{"sausage"}, {"pigleton_item_sausage"}},
    });
    if (answers.answer(*this)) return;
  }
  Interactable_actor::cant_use_item_action();
}

void Interactable_pigleton::complete_use_item_action() {
  if (Game_Character* pig = ch_pig.get(); pig && triger_name != "none")
    pig->trigger_animation(triger_name);
  Interactable_actor::complete_use_item_action();
}

void Interactable_pigleton::end_use_item_action() {
  // Called for its side effect: after the third dish it records "chestgrave", which
  // continue_script tests.
  is_on_strike();
  root::state().current_cutscene_director = this;
  Interactable_actor::end_use_item_action();
}

void Interactable_pigleton::special_mouseenter_function() {
  if (root::get_event("pigleton_intro_1")) display_name = "giant_pig_name";
}

void Interactable_pigleton::continue_script() {
  root_state& s = root::state();
  // After the first or second dish there is no ending to play: the director role is given up only
  // if still held here, and input is freed.
  if (!root::get_event("chestgrave")) {
    if (s.current_cutscene_director.get() == this) s.current_cutscene_director = nullptr;
    root::set_Input_blocked(false);
    return;
  }
  // The index moves on before the case runs: calls at 0, 1 and 2 give lines, walk and lines, and
  // the fourth changes the scene.
  switch (step_movie++) {
    case 0:
      create_player_monologe(end_strike_1);
      break;
    case 1:
      if (Game_Character* pig = ch_pig.get()) {
        pig->set_as_director_target();
        pig->walk_to(step_chest.get(), false);
      }
      break;
    case 2:
      create_player_monologe(end_strike_2);
      break;
    default:
      s.player_spawn = "step_position_chest_delivered";
      root::set_screen_fade();
      root::change_scene("graveyard", true, true);
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_pigleton)

}  // namespace game
