/*
 * Runs Martine's side of the mint trade. Before "cidknowmint" an offered item leads to a refusal;
 * after it, the item goes through the combination check. A completed use records "meattoiletp",
 * and its end starts the hand-over scene. That event then changes her description and, at later
 * scene starts, her pose.
 */
#include "scene_objects/town/martine_interactable_actor.h"

#include "engine/characters/Game_Character.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/town/Ihand_over_scene.h"

namespace game {

namespace {

// Her animator is reached through the scene's giver, so a missing scene, giver or body gives null,
// and callers skip the pose change.
platform::Animator* martine_body(const platform::Ref<Ihand_over_scene>& scene) {
  Ihand_over_scene* s = scene.get();
  talkable_actor_default_bh* martine = s ? s->giver() : nullptr;
  return martine ? martine->body.get() : nullptr;
}

}  // namespace

void martine_interactable_actor::describe(platform::ClassBuilder<martine_interactable_actor>& c) {
  c.field("cutscene_mint", &martine_interactable_actor::cutscene_mint);
}

void martine_interactable_actor::scene_start() {
  if (root::get_event("meattoiletp"))
    if (platform::Animator* body = martine_body(cutscene_mint)) body->set_bool("glass", false);
  // From act two on she is gone from here, whether or not the trade took place.
  if (root::get_event("act2")) object().set_active(false);
}

void martine_interactable_actor::special_mouseenter_function() {
  if (root::get_event("diag_martine_intro_1")) display_name = "outtab_someguy_name_2";
}

void martine_interactable_actor::change_martine_desc() {
  if (root::get_event("meattoiletp")) look_dialog = {"outtab_someguy_exam_opt2"};
}

// The description is chosen at each look, because the event can be recorded while the player is
// still in the scene.
void martine_interactable_actor::look_action() {
  change_martine_desc();
  Interactable_actor::look_action();
}

// Without the knowledge, even the right item ends in the walk to a refusal.
void martine_interactable_actor::use_with_item_selected() {
  if (root::get_event("cidknowmint")) {
    check_combination(combine_id, 1);
    return;
  }
  check_item_selected_vs_string(combine_id);
  if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
}

void martine_interactable_actor::cant_use_item_action() {
  if (check_special_cant_use_item_dialog("pills_glass", {"pills_glass_nouse_person"})) return;
  Interactable_actor::cant_use_item_action();
}

// The event is recorded before the base completes the use, and the scene waits for
// end_use_item_action().
void martine_interactable_actor::complete_use_item_action() {
  if (platform::Animator* body = martine_body(cutscene_mint)) body->set_bool("mint", true);
  root::add_event("meattoiletp");
  Interactable_actor::complete_use_item_action();
}

void martine_interactable_actor::end_use_item_action() {
  if (Ihand_over_scene* scene = cutscene_mint.get()) scene->start_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(martine_interactable_actor)

}  // namespace game
