/*
 * Keeps Frank at the table while the dice game is still to be won, sorts refused items into three
 * sets of lines, and turns the accepted sausage into the start of the cutscene. On acceptance the
 * stake is shown first, and the ending then hands over to the director.
 */
#include "scene_objects/town/Interactable_frank.h"

#include "engine/cutscenes/cutscene_director.h"
#include "engine/root/root.h"
#include "scene_objects/kit/item_answers.h"

namespace game {

void Interactable_frank::describe(platform::ClassBuilder<Interactable_frank>& c) {
  using F = Interactable_frank;
  c.field("cant_use_lizard", &F::cant_use_lizard)
      .field("wrong_bet", &F::wrong_bet)
      .field("sausage", &F::sausage)
      .field("start_cutscene", &F::start_cutscene)
      .field("cant_use_tongue", &F::cant_use_tongue);
}

void Interactable_frank::scene_start() {
  if (!root::get_event("act2") || root::get_event("cidwindice")) object().set_active(false);
  // Set in code, so it replaces any combine_id the object had before scene start.
  combine_id = "sausage";
}

void Interactable_frank::cant_use_item_action() {
  // Built on each call, since it holds this object's own lists; a static table would keep those of
  // the first call.
  const refusal_table answers({
      {{"tongue_sandwitch", "grelk_tongue"}, cant_use_tongue},
      {{"green_lizard_tail", "purple_lizz_tail"}, cant_use_lizard},
  });
  if (!answers.answer(*this)) create_player_monologe(wrong_bet);
}

void Interactable_frank::complete_use_item_action() {
  if (platform::Object* stake = sausage.get()) stake->set_active(true);
  Interactable_actor::complete_use_item_action();
}

void Interactable_frank::end_use_item_action() {
  // Input stays blocked: the game is the cutscene's from here.
  if (cutscene_director* game = start_cutscene.get()) game->play_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_frank)

}  // namespace game
