/*
 * Runs Pedro's side of the ink trade. Before "cidknowink" an offered item leads to a refusal;
 * after it, the item goes through the combination check. Completing the use records "cidgetsink",
 * and the end of the use starts the coat scene. At scene start the recorded events decide whether
 * he is a demon and whether the ink is still on show.
 */
#include "scene_objects/town/pedro_interactable_actor.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/kit/item_answers.h"
#include "scene_objects/town/Ihand_over_scene.h"

namespace game {

void pedro_interactable_actor::describe(platform::ClassBuilder<pedro_interactable_actor>& c) {
  using P = pedro_interactable_actor;
  c.field("cutscene_coat", &P::cutscene_coat)
      .field("pedro_anim", &P::pedro_anim)
      .field("tint_fake", &P::tint_fake);
}

void pedro_interactable_actor::scene_start() {
  if (root::get_event("act2")) {
    if (platform::Animator* a = pedro_anim.get()) a->set_bool("demon", true);
    look_dialog = {"pedro_exam_demon"};
  }
  if (root::get_event("cidgetsink")) hide_ink();
}

void pedro_interactable_actor::hide_ink() {
  if (platform::Object* ink = tint_fake.get()) ink->set_active(false);
}

void pedro_interactable_actor::use_with_item_selected() {
  if (root::get_event("cidknowink")) {
    check_combination(combine_id, 1);
    return;
  }
  check_item_selected_vs_string(combine_id);
  if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
}

// The count passed in is ignored: one item is asked for, whatever number the caller gives.
bool pedro_interactable_actor::check_combination(const std::string& name, int /*q*/) {
  return Interactable_actor::check_combination(name, 1);
}

void pedro_interactable_actor::cant_use_item_action() {
  // Static, so the table is built on the first refusal and kept. Both kinds of money share one
  // answer; for an item outside the table the base refusal runs.
  static const refusal_table answers({
      {{"few_gold_coins", "lot_of_money"}, {"town_alley_pedro_gold"}},
  });
  if (!answers.answer(*this)) Interactable_actor::cant_use_item_action();
}

// The event is recorded here, yet the ink stays visible until hide_ink() is called.
void pedro_interactable_actor::complete_use_item_action() {
  root::add_event("cidgetsink");
  Interactable_actor::complete_use_item_action();
}

// The player's pending actions are cleared first, so the coat scene does not start on top of them.
void pedro_interactable_actor::end_use_item_action() {
  if (Game_Character* acting = current_user.get()) acting->clean_character_actions();
  if (Ihand_over_scene* scene = cutscene_coat.get()) scene->start_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(pedro_interactable_actor)

}  // namespace game
