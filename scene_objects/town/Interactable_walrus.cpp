/*
 * Moves the walrus from awake to asleep with his glass, and changes which items, refusals and
 * verbs he answers to. The pill is accepted only after cidwalkeyknow is recorded; then get_glass
 * records the sleep event and the closing conversation plays. While he sleeps he can be used but
 * not talked to, and grab_item takes his two items. scene_start rebuilds this state from the
 * events, or removes him in the second act.
 */
#include "scene_objects/town/Interactable_walrus.h"

#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/lines/talkable_actor_default_bh.h"
#include "engine/root/root.h"
#include "scene_objects/kit/item_answers.h"

namespace game {

void Interactable_walrus::describe(platform::ClassBuilder<Interactable_walrus>& c) {
  using W = Interactable_walrus;
  c.field("body", &W::body).field("walrus", &W::walrus);
}

void Interactable_walrus::check_real_name() {
  if (root::get_event("diag_walrus_tabern_intro_1")) display_name = "walrus_name";
}

// Checked again on hover, so the name can change during the visit in which the intro line is
// heard.
void Interactable_walrus::special_mouseenter_function() {
  check_real_name();
}

void Interactable_walrus::scene_start() {
  check_real_name();
  if (root::get_event("act2")) {
    object().set_active(false);
  } else if (root::get_event(event_sleep_tabern)) {
    go_sleep();
    get_glass();
    // Must follow get_glass, which sets can_be_use to true; done earlier, the lock would be undone
    // and the items could be taken again.
    if (root::get_event(event_grab)) can_be_use = false;
  }
  check_start_disapear();
}

void Interactable_walrus::go_sleep() {
  if (platform::Animator* b = body.get()) b->set_bool("sleep", true);
}

void Interactable_walrus::get_glass() {
  // Also called from scene_start, where the event is already recorded.
  root::add_event(event_sleep_tabern);
  if (platform::Animator* b = body.get()) b->set_bool("glass", true);
  change_description_sleep_tabern();
}

void Interactable_walrus::change_description_sleep_tabern() {
  cant_talk_dialog = {"bigguy_exam_sleep"};
  look_dialog = {"bigguy_exam_sleep"};
  cant_use_dialog = {"bigguy_nograb_sleep"};
  // Using him becomes possible as talking is switched off, which opens the way to grab_item.
  can_be_use = true;
  can_talk = false;
}

void Interactable_walrus::use_with_item_selected() {
  // Until this event is recorded even the right item is refused.
  if (root::get_event("cidwalkeyknow")) {
    check_combination(combine_id, 1);
    return;
  }
  // His refusals answer the item tried: it is noted before he refuses.
  check_item_selected_vs_string(combine_id);
  if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
}

void Interactable_walrus::combine_with_items_selected() {
  get_glass();
}

void Interactable_walrus::cant_use_item_action() {
  static const refusal_table awake({
      {{"romkeys"}, {"romeros_use_romkeys"}},
      {{"pills_glass"}, {"bigguy_moreinfo"}},
      {{"empty_glass"}, {"bigguy_empty"}},
      {{"water_glass"}, {"bigguy_water"}},
      {{"mongoose_wallet_empty"},
       {"walrus_item_wallet_1", "walrus_item_wallet_2", "walrus_item_wallet_3",
        "walrus_item_wallet_4", "walrus_item_wallet_5", "walrus_item_wallet_6",
        "walrus_item_wallet_7"}},
  });
  // The sleep test comes first, so a sleeping walrus never answers from the table; the base
  // refusal is used instead, as it is for unlisted items.
  if (root::get_event(event_sleep_tabern) || !awake.answer(*this))
    Interactable_actor::cant_use_item_action();
}

void Interactable_walrus::end_use_item_action() {
  const std::vector<Talk_item> lines = {
      Talk_item("walrus_item_pill_end_1", "drink", false, 2.1f),
      Talk_item("walrus_item_pill_end_2", "talk", true, 5),
      Talk_item(walrus.get(), "none", "go_sleep", false, 0.5f),
      Talk_item("walrus_item_pill_end_3", "talk", true, 5),
  };
  if (floating_text_manager* manager = root::state().text_manager.get())
    manager->set_conversation(lines, true);
}

void Interactable_walrus::grab_item() {
  root::add_item("romkeys", 1, true);
  root::add_item("rabitfoot", 1, true);
  root::add_event(event_grab);
  can_be_use = false;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_walrus)

}  // namespace game
