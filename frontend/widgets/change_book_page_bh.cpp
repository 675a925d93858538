/*
 * Drives one page-turning button: pointer events swap its sprite, and a click asks the parent book
 * to move by one page. on_create must run before the other methods can reach the renderer and
 * collider, because it looks both up.
 */
#include "frontend/widgets/change_book_page_bh.h"

#include "engine/math/calculation.h"
#include "frontend/widgets/BiologyBook_bh.h"

namespace game {

void change_book_page_bh::describe(platform::ClassBuilder<change_book_page_bh>& c) {
  using B = change_book_page_bh;
  c.field("next_page", &B::next_page)
      .field("sp_down", &B::sp_down)
      .field("sp_up", &B::sp_up)
      .field("parent", &B::parent)
      .op("hide", &B::hide)
      .op("show", &B::show);
}

void change_book_page_bh::on_create() {
  sp_render = get_component<platform::SpriteRenderer>();
  _col = get_component<platform::Collider>();
  // Just in front of the page.
  platform::Vec3 at = object().local_position();
  object().set_local_position({at.x, at.y, -0.01f});
}

void change_book_page_bh::pointer_down() {
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(sp_down);
}

// Puts the raised sprite back when a press slides off the button; pointer_click does so for one
// that ends on it.
void change_book_page_bh::pointer_exit() {
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(sp_up);
}

void change_book_page_bh::pointer_click() {
  if (BiologyBook_bh* book = parent.get()) book->change_page(next_page ? 1 : -1);
  if (platform::SpriteRenderer* r = sp_render.get()) r->set_sprite(sp_up);
}

void change_book_page_bh::hide() {
  calculation::change_alpha(0, sp_render.get());
  // Alpha alone would leave an unseen button that still takes clicks, so its collider goes off
  // too.
  if (platform::Collider* c = _col.get()) c->set_enabled(false);
}

void change_book_page_bh::show() {
  calculation::change_alpha(1, sp_render.get());
  if (platform::Collider* c = _col.get()) c->set_enabled(true);
}

MURKMOOR_REGISTER_COMPONENT(change_book_page_bh)

}  // namespace game
