/*
 * Handles two items on one hotspot, each with its own order of steps. For the rat, the throw plays
 * first and complete_rat_burn then gives the result; for the remote, combine_with_items_selected
 * opens the fall first and makes this object the cutscene director, and continue_script plays the
 * throw afterwards. The item in hand is carried between steps in last_string_item_combine, and
 * delayed calls use the names registered in describe.
 */
#include "scene_objects/underworld/lava_cave/Interactable_lavafall.h"

#include <algorithm>

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void Interactable_lavafall::describe(platform::ClassBuilder<Interactable_lavafall>& c) {
  using L = Interactable_lavafall;
  c.field("lavafall_anim", &L::lavafall_anim)
      .field("rat_burn", &L::rat_burn)
      .field("entrace_lavafall_cave", &L::entrace_lavafall_cave)
      .field("sp_lavafall", &L::sp_lavafall)
      .op("continue_script", &L::continue_script)
      .op("complete_rat_burn", &L::complete_rat_burn)
      .op("complete_throw_remote", &L::complete_throw_remote);
}

void Interactable_lavafall::set_alphablend(float value) {
  if (platform::SpriteRenderer* fall = sp_lavafall.get()) fall->set_float("_alphablend", value);
}

void Interactable_lavafall::scene_start() {
  // The renderer holds its own material values: a full fall to begin with.
  set_alphablend(1);
  check_start_disapear();
  remove_combine_item = true;
  if (!root::get_event(event_open)) return;
  if (platform::Animator* a = lavafall_anim.get()) a->set_trigger("open");
  // The open flag stays false on this path, so frame_update returns early and the alpha stays at 0
  // instead of replaying the fade.
  set_lavafall_open();
  open_entrance();
}

void Interactable_lavafall::set_lavafall_open() {
  set_alphablend(0);
}

void Interactable_lavafall::open_entrance() {
  if (platform::Object* entrance = entrace_lavafall_cave.get()) entrance->set_active(true);
}

void Interactable_lavafall::use_with_item_selected() {
  // Both lists are emptied first because combine_with_items_selected writes the rat's line into
  // end_use_item_dialog, and it would otherwise still be there for the next item.
  start_use_item_dialog.clear();
  end_use_item_dialog.clear();
  Inventory_bh* inv = root::state().inventory.get();
  if (inv && inv->Item_selected() == array_combinations[0]) {
    start_use_item_dialog = diag_remote_start;
    end_use_item_dialog = diag_remote_end;
  }
  check_combinations(array_combinations, 1);
}

void Interactable_lavafall::use_item_action() {
  if (last_string_item_combine != array_combinations[1]) {
    Interactable_object::use_item_action();
    return;
  }
  root::set_Input_blocked(true);
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  if (platform::Animator* a = rat_burn.get()) a->set_trigger("go");
  // The base steps are skipped for the rat, so complete_rat_burn has to show the body again,
  // combine the item and end the action itself once the two seconds are over.
  invoke("complete_rat_burn", 2.0f);
}

void Interactable_lavafall::complete_rat_burn() {
  if (Game_Character* acting = current_user.get()) acting->show_body();
  combine_with_items_selected();
  end_use_item_action();
}

void Interactable_lavafall::combine_with_items_selected() {
  const std::string& item = last_string_item_combine;
  if (item == "dead_rat") {
    root::add_item("carbonised_rat", 1, true);
    end_use_item_dialog = {"dead_rat_use_lava"};
  } else if (item == array_combinations[0]) {
    root::add_event(event_open);
    open = true;
    open_entrance();
    root::state().current_cutscene_director = this;
  }
}

void Interactable_lavafall::continue_script() {
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  root::state().current_cutscene_director = nullptr;
  if (platform::Animator* a = rat_burn.get()) a->set_trigger("drop");
  invoke("complete_throw_remote", 2.0f);
}

void Interactable_lavafall::complete_throw_remote() {
  if (Game_Character* acting = current_user.get()) acting->show_body();
  root::set_Input_blocked(false);
}

void Interactable_lavafall::frame_update() {
  if (!open) return;
  open_rate = std::min(open_rate + run().delta_time(), 1.0f);
  const float t = open_rate;
  // The rate grows by the frame time and stops at 1, then is eased so the fade starts and ends
  // gently. At t = 0.25 the eased value is 0.1875 - 0.03125 = 0.15625, giving an alpha of 0.84375;
  // t = 0.5 gives 0.5 and t = 1 gives 0.
  set_alphablend(1 - (3 * t * t - 2 * t * t * t));
}

MURKMOOR_REGISTER_COMPONENT(Interactable_lavafall)

}  // namespace game
