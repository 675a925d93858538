/*
 * Binds one slot to an inventory entry and passes pointer events on to the panel. init stores the
 * entry and refreshes picture, frame and count; disable drops it, after which the hover, click and
 * examine handlers return early. on_create has to run before the first init, because it finds the
 * box renderer and keeps the plain frame sprite that update_selection puts back.
 */
#include "engine/interaction/item_inventory_bh.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace game {

void item_inventory_bh::describe(platform::ClassBuilder<item_inventory_bh>& c) {
  using S = item_inventory_bh;
  c.field("quantity_text", &S::quantity_text)
      .field("sp_render_item", &S::sp_render_item)
      .field("separator", &S::separator)
      .field("btn_exam", &S::btn_exam)
      .field("spr_selected", &S::spr_selected)
      .op("examine_item", &S::examine_item)
      .op("hide_separator", &S::hide_separator);
}

namespace {
floating_text* pointer_label() {
  floating_text_manager* manager = root::state().text_manager.get();
  return manager ? manager->txt_mouse.get() : nullptr;
}
}  // namespace

// Falls back to the inventory in the root state when the slot has no panel of its own. Both can be
// missing, so callers test for null.
Inventory_bh* item_inventory_bh::owner() const {
  if (Inventory_bh* p = panel.get()) return p;
  return root::state().inventory.get();
}

void item_inventory_bh::on_create() {
  if (platform::SpriteRenderer* item = sp_render_item.get()) item->set_sprite(nullptr);
  sp_render_box = get_component<platform::SpriteRenderer>();
  if (platform::SpriteRenderer* box = sp_render_box.get()) spr_normal = box->sprite();
}

void item_inventory_bh::init(const Inventory_item& entry, platform::SpriteRef sprite) {
  info = entry;
  object().set_active(true);
  if (platform::SpriteRenderer* item = sp_render_item.get()) item->set_sprite(std::move(sprite));
  // Comes after info is stored: update_selection compares the name in it, so the other order would
  // frame the slot by its previous entry.
  if (Inventory_bh* p = owner()) update_selection(p->Item_selected());
  // A quantity of 3 shows as "3", while 1 or less leaves the count blank.
  if (platform::UiText* count = quantity_text.get())
    count->set_text(entry.quantity < 2 ? std::string() : std::to_string(entry.quantity));
}

void item_inventory_bh::disable() {
  info.reset();
  if (platform::SpriteRenderer* item = sp_render_item.get()) item->set_sprite(nullptr);
  object().set_active(false);
}

void item_inventory_bh::hide_separator() {
  if (platform::Object* s = separator.get()) s->set_active(false);
}

void item_inventory_bh::update_selection(const std::string& selected) {
  const bool chosen = info && info->name == selected;
  if (platform::SpriteRenderer* box = sp_render_box.get()) {
    if (chosen && spr_selected)
      box->set_sprite(spr_selected);
    else if (!chosen && spr_normal)
      box->set_sprite(spr_normal);
  }
  // The examine button is hidden while some item is selected; the word "none" stands for no
  // selection.
  if (platform::Object* exam = btn_exam.get()) exam->set_active(selected == "none");
}

void item_inventory_bh::examine_item() {
  Inventory_bh* p = owner();
  if (!p || !info || p->has_item_selected()) return;
  const std::string name = info->name;
  p->examine(name, name + "_desc");
  p->examine_sleep_exeption();
}

std::string item_inventory_bh::LocalizedName() const {
  return root::get_localized_text(Name());
}

std::string item_inventory_bh::LocalizedDescription() const {
  return root::get_localized_text(Description());
}

void item_inventory_bh::pointer_enter() {
  if (!info) return;
  if (floating_text* label = pointer_label()) label->set_Text(LocalizedName());
}

void item_inventory_bh::pointer_exit() {
  if (!info) return;
  // The label blanks itself only if this name was the last text set on it, so a different name set
  // meanwhile stays.
  if (floating_text* label = pointer_label()) label->clear(LocalizedName());
}

void item_inventory_bh::pointer_click() {
  Inventory_bh* p = owner();
  if (!p || !info) return;
  const std::string name = info->name;
  // Asked before select_item, which may change the selection and with it the answer.
  if (!p->has_item_selected()) p->grab_sound(name);
  p->select_item(name);
}

MURKMOOR_REGISTER_COMPONENT(item_inventory_bh)

}  // namespace game
