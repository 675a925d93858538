/*
 * Derives a sprite's sorting order from the position of a centre object and numbers the listed
 * child sprites from there. Startup settles the renderer and the centre, notes whether there are
 * children, then sorts once. Later movement shows only when update_sorting_order is called again.
 */
#include "engine/characters/Object_depth.h"

#include "engine/math/calculation.h"

namespace game {

void Object_depth::describe(platform::ClassBuilder<Object_depth>& c) {
  c.field("center", &Object_depth::center)
      .field("sp_render", &Object_depth::sp_render)
      .field("sp_childs", &Object_depth::sp_childs)
      .field("childs_offset", &Object_depth::childs_offset)
      .field("childs_offset_increment", &Object_depth::childs_offset_increment)
      .field("childs_mimic_sortingLayerName", &Object_depth::childs_mimic_sortingLayerName)
      .field("manual_depth", &Object_depth::manual_depth)
      .op("update_sorting_order", &Object_depth::update_sorting_order);
}

void Object_depth::scene_start() {
  if (!sp_render) sp_render = get_component<platform::SpriteRenderer>();
  if (!sp_render) {
    object().remove_component(this);
    return;
  }
  if (!center) center = &object();
  // Has to come before the sort, which skips the children while has_childs is false.
  check_for_childs();
  update_sorting_order();
}

void Object_depth::update_sorting_order() {
  platform::SpriteRenderer* main = sp_render.get();
  if (!main) return;
  if (!manual_depth) {
    if (center) position = center->position();
    main->set_sorting_order(calculation::calculate_depth(position, 0));
  }
  if (!has_childs) return;
  // With a main order of 40, an offset of 1 and an increment of 1, the children get 41, 42 and 43;
  // an empty reference uses up no number.
  int n = main->sorting_order() + childs_offset;
  for (const auto& ref : sp_childs) {
    platform::SpriteRenderer* child = ref.get();
    if (!child) continue;
    child->set_sorting_order(n);
    n += childs_offset_increment;
    if (childs_mimic_sortingLayerName) child->set_sorting_layer(main->sorting_layer());
  }
}

MURKMOOR_REGISTER_COMPONENT(Object_depth)

}  // namespace game
