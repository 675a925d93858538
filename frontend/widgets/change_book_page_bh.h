#pragma once
// A page button of the book reader: pressed, it shows its pressed sprite; a
// click turns its book one page on (or back); hidden, it is invisible and takes
// no taps.
#include "platform/core/component.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class BiologyBook_bh;

class change_book_page_bh : public platform::Component {
  MURKMOOR_COMPONENT(change_book_page_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_book_page_bh>& c);

  bool next_page = true;                              // false: the previous-page button
  platform::Ref<platform::SpriteRenderer> sp_render;  // its own, found when created
  platform::SpriteRef sp_down;
  platform::SpriteRef sp_up;
  platform::Ref<BiologyBook_bh> parent;
  platform::Ref<platform::Collider> _col;  // its own, found when created

  void on_create() override;
  void pointer_down() override;
  void pointer_exit() override;
  void pointer_click() override;
  void hide();
  void show();
};

}  // namespace game
