/*
 * Spreads a list of sprites over this object and three children: entry 0 goes to the object's own
 * renderer, entries 1 to 3 to the children. Children are found by name before any is created, so
 * running the action again reuses them.
 */
#include "engine/camera/background_multy_fix_bh.h"

#include <string>

#include "platform/core/run.h"

namespace game {

void background_multy_fix_bh::describe(platform::ClassBuilder<background_multy_fix_bh>& c) {
  c.field("sp_rend", &background_multy_fix_bh::sp_rend)
      .field("Back_sprites", &background_multy_fix_bh::Back_sprites)
      .op("Fix_back", &background_multy_fix_bh::Fix_back);
}

void background_multy_fix_bh::Fix_back() {
  if (!sp_rend) sp_rend = get_component<platform::SpriteRenderer>();
  platform::SpriteRenderer* own = sp_rend.get();
  if (own && !Back_sprites.empty()) own->set_sprite(Back_sprites[0]);
  gos.resize(q_childs);
  for (int i = 0; i < q_childs; ++i) {
    std::string name = child_name + std::to_string(i);
    platform::Object* child = object().find_child(name);
    if (!child) child = run().create_object(name, &object());
    child->set_local_position({});
    gos[i] = child;
    auto* r = child->get_component<platform::SpriteRenderer>();
    if (!r) r = child->add_component<platform::SpriteRenderer>();
    if (own) {
      r->set_sorting_order(own->sorting_order());
      r->set_sorting_layer(own->sorting_layer());
    }
    // Child i takes entry i + 1. With two entries, child 0 gets Back_sprites[1] and the other two
    // keep the sprite they had.
    if (static_cast<int>(Back_sprites.size()) > i + 1) Set_sprite(r, Back_sprites[i + 1]);
  }
}

void background_multy_fix_bh::Set_sprite(platform::SpriteRenderer* sp_rend,
                                         const platform::SpriteRef& sp) {
  // An empty list entry also leaves the old sprite in place.
  if (sp_rend && sp) sp_rend->set_sprite(sp);
}

MURKMOOR_REGISTER_COMPONENT(background_multy_fix_bh)

}  // namespace game
