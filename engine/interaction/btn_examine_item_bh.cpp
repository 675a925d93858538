/*
 * Pointer events on the button are turned into label text and, on a click, into an examination by
 * the slot in parent. The text is built afresh from the slot for each event, and a lost slot or a
 * scene without the pointer label is tolerated.
 */
#include "engine/interaction/btn_examine_item_bh.h"

#include "engine/interaction/item_inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace game {

void btn_examine_item_bh::describe(platform::ClassBuilder<btn_examine_item_bh>& c) {
  c.field("parent", &btn_examine_item_bh::parent);
}

namespace {
// Null when there is no text manager or it has no pointer label, so callers must check.
floating_text* pointer_label() {
  floating_text_manager* manager = root::state().text_manager.get();
  return manager ? manager->txt_mouse.get() : nullptr;
}
}  // namespace

std::string btn_examine_item_bh::label() const {
  item_inventory_bh* slot = parent.get();
  return root::get_localized_text("exam") + " " + (slot ? slot->LocalizedName() : std::string());
}

void btn_examine_item_bh::pointer_enter() {
  if (floating_text* shown = pointer_label()) shown->set_Text(label());
}

void btn_examine_item_bh::pointer_exit() {
  // clear receives the text that pointer_enter set, built again by label().
  if (floating_text* shown = pointer_label()) shown->clear(label());
}

void btn_examine_item_bh::pointer_click() {
  // The label is cleared before the slot examines its item, while the slot's name can still be
  // read.
  if (floating_text* shown = pointer_label()) shown->clear(label());
  if (item_inventory_bh* slot = parent.get()) slot->examine_item();
}

MURKMOOR_REGISTER_COMPONENT(btn_examine_item_bh)

}  // namespace game
