/*
 * A click asks the current inventory panel for the page after or before, depending on next_page.
 * The panel answers through set_display_item_page, which shows or hides the button according to
 * whether its direction leads anywhere. The sprite follows the press separately from that.
 */
#include "engine/interaction/btn_inv_change_page.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void btn_inv_change_page::describe(platform::ClassBuilder<btn_inv_change_page>& c) {
  using B = btn_inv_change_page;
  c.field("next_page", &B::next_page)
      .field("sp_down", &B::sp_down)
      .field("sp_up", &B::sp_up)
      .op("hide", &B::hide)
      .op("show", &B::show);
}

void btn_inv_change_page::on_create() {
  // Both are looked up here, and later uses check for null, so an object lacking a renderer or
  // collider still works in part.
  sp_render = get_component<platform::SpriteRenderer>();
  _colider = get_component<platform::Collider>();
  platform::Vec3 p = object().local_position();
  // Only the depth is changed; x and y stay as laid out.
  object().set_local_position({p.x, p.y, -0.01f});
}

void btn_inv_change_page::set_sprite(const platform::SpriteRef& sprite) {
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(sprite);
}

void btn_inv_change_page::pointer_down() {
  set_sprite(sp_down);
}

void btn_inv_change_page::pointer_exit() {
  // Leaving while pressed must restore the raised picture, since no click may follow to do it.
  set_sprite(sp_up);
}

void btn_inv_change_page::pointer_click() {
  if (Inventory_bh* panel = root::state().inventory.get()) {
    if (next_page)
      panel->next_page();
    else
      panel->prev_page();
  }
  set_sprite(sp_up);
  if (Obj_repository* repo = root::state().Obj_repo.get())
    music_manager::play_sound(repo->sfx_book_page);
}

// The object stays active and is merely made transparent, so the collider has to be switched off
// too or an invisible button would still take taps.
void btn_inv_change_page::hide() {
  shown_ = false;
  if (platform::Collider* c = _colider.get()) c->set_enabled(false);
  calculation::change_alpha(0, sp_render.get());
}

void btn_inv_change_page::show() {
  shown_ = true;
  if (platform::Collider* c = _colider.get()) c->set_enabled(true);
  calculation::change_alpha(1, sp_render.get());
}

MURKMOOR_REGISTER_COMPONENT(btn_inv_change_page)

}  // namespace game
