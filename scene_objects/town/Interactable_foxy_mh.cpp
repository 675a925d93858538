/*
 * Shows or hides Foxy and his backpack according to two recorded events, and lets the backpack be
 * taken once he has gone. An accepted item ends in the leaving movie. The registered operation
 * foxy_leaves then records his departure, swaps the two path holes and opens the backpack. A later
 * scene_start reads the same event to restore the backpack and keep him away.
 */
#include "scene_objects/town/Interactable_foxy_mh.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/kit/item_answers.h"
#include "scene_objects/town/Ifoxy_leaves_movie.h"

namespace game {

void Interactable_foxy_mh::describe(platform::ClassBuilder<Interactable_foxy_mh>& c) {
  using F = Interactable_foxy_mh;
  c.field("hole", &F::hole)
      .field("chest_hole", &F::chest_hole)
      .field("foxy_char", &F::foxy_char)
      .field("cutscene_leave", &F::cutscene_leave)
      .field("purse", &F::purse)
      .field("auto_activate_hole", &F::auto_activate_hole)
      .op("foxy_leaves", &F::foxy_leaves);
}

void Interactable_foxy_mh::scene_start() {
  const bool office_open = root::get_event("cidcanentermoffice");
  if (Interactable_object* backpack = purse.get()) {
    // Locked first, because set_backpack only ever raises the flags again, and does so only after
    // Foxy has left.
    backpack->can_be_use = false;
    if (office_open) {
      backpack->walk_to_use = false;
      set_backpack();
    } else {
      backpack->object().set_active(false);
    }
  }
  // Foxy stands here only between the two events: absent before the office opens, and absent again
  // after he leaves.
  if (!office_open || root::get_event("foxyleaves3keys")) {
    object().set_active(false);
  } else if (auto_activate_hole) {
    if (HoleNodeGrid* h = hole.get()) h->object().set_active(true);
  }
  check_start_disapear();
}

void Interactable_foxy_mh::set_backpack() {
  if (!root::get_event("foxyleaves3keys")) return;
  Interactable_object* backpack = purse.get();
  if (!backpack) return;
  backpack->can_be_use = true;
  backpack->walk_to_use = true;
  backpack->cant_use_dialog = {"foxy_backpack_nograb2"};
}

void Interactable_foxy_mh::use_with_item_selected() {
  // One reaction: the first item he takes, or one refusal.
  accept_first(*this, {{"rabitfoot", 1}, {"mongoose_wallet_empty", 1}});
}

void Interactable_foxy_mh::cant_use_item_action() {
  static const refusal_table answers({
      {{"romkeys"}, {"romeros_use_romkeys"}},
      {{"pills_glass"}, {"foxy_item_glaspills_1", "foxy_item_glaspills_2"}},
  });
  if (!answers.answer(*this)) Interactable_actor::cant_use_item_action();
}

void Interactable_foxy_mh::end_use_item_action() {
  if (Ifoxy_leaves_movie* movie = cutscene_leave.get()) {
    // The flag tells the movie which item won him over: true for the rabbit's foot, false for the
    // empty wallet.
    movie->start_movie(foxy_char.get(), last_string_item_combine == "rabitfoot");
    return;
  }
  run().log().error("Interactable_foxy_mh on " + object().path() + " has no leaving scene");
  Interactable_actor::end_use_item_action();
}

void Interactable_foxy_mh::foxy_leaves() {
  // Must come before set_backpack, which returns without doing anything until this event is
  // recorded.
  root::add_event("foxyleaves3keys");
  setpathblockfree();
  set_backpack();
}

void Interactable_foxy_mh::setpathblockfree() {
  if (HoleNodeGrid* h = hole.get()) h->setactive(false);
  if (HoleNodeGrid* h = chest_hole.get()) h->setactive(true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_foxy_mh)

}  // namespace game
