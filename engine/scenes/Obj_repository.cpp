/*
 * Publishes a scene's shared assets through the root state. describe ties each asset field to its
 * name in scene data, and scene_start then stores this component's pointer in root, where other
 * code can reach it.
 */
#include "engine/scenes/Obj_repository.h"

#include "engine/root/root.h"

namespace game {

void Obj_repository::describe(platform::ClassBuilder<Obj_repository>& c) {
  using R = Obj_repository;
  // The strings are the keys scene data uses, so renaming one here means changing the data too.
  c.field("btn_dialog_item", &R::btn_dialog_item)
      .field("biology_book", &R::biology_book)
      .field("ghost_book", &R::ghost_book)
      .field("mobile_btns", &R::mobile_btns)
      .field("normal_step_1", &R::normal_step_1)
      .field("normal_step_2", &R::normal_step_2)
      .field("sfx_grab_item", &R::sfx_grab_item)
      .field("sfx_grab_diamond", &R::sfx_grab_diamond)
      .field("sfx_chain", &R::sfx_chain)
      .field("sfx_key", &R::sfx_key)
      .field("sfx_coin", &R::sfx_coin)
      .field("sfx_bottle", &R::sfx_bottle)
      .field("sfx_book", &R::sfx_book)
      .field("sfx_book_page", &R::sfx_book_page)
      .field("sfx_toy", &R::sfx_toy)
      .field("sfx_fart", &R::sfx_fart)
      .field("hotspot_normal", &R::hotspot_normal)
      .field("hotspot_arrow", &R::hotspot_arrow);
}

// The last repository to start wins, as the pointer is simply overwritten.
void Obj_repository::scene_start() {
  root::state().Obj_repo = this;
}

MURKMOOR_REGISTER_COMPONENT(Obj_repository)

}  // namespace game
