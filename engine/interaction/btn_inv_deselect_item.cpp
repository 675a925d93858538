/*
 * Shows the picture of the item that the panel has selected and hands a tap back to the panel. The
 * panel drives it both ways: selecting sets the sprite, which switches the object on, and clearing
 * the selection hides it.
 */
#include "engine/interaction/btn_inv_deselect_item.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void btn_inv_deselect_item::describe(platform::ClassBuilder<btn_inv_deselect_item>& c) {
  c.field("sprend_item", &btn_inv_deselect_item::sprend_item)
      .op("hide", &btn_inv_deselect_item::hide);
}

void btn_inv_deselect_item::set_sprite(platform::SpriteRef sprite) {
  // Null is ignored and does not hide the button; hide() is the way to do that.
  if (!sprite) return;
  object().set_active(true);
  if (platform::SpriteRenderer* r = sprend_item.get()) r->set_sprite(std::move(sprite));
}

void btn_inv_deselect_item::hide() {
  object().set_active(false);
  if (platform::SpriteRenderer* r = sprend_item.get()) r->set_sprite(nullptr);
}

void btn_inv_deselect_item::pointer_click() {
  if (Inventory_bh* panel = root::state().inventory.get()) panel->deselect_item();
}

MURKMOOR_REGISTER_COMPONENT(btn_inv_deselect_item)

}  // namespace game
