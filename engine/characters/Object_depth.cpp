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
  int n = main->sorting_order() + childs_offset;
  for (const auto& ref : sp_childs) {
    platform::SpriteRenderer* child = ref.get();
    if (!child) continue;
    child->set_sorting_order(n);
    n += childs_offset_increment;
    if (childs_mimic_sortingLayerName) child->set_sorting_layer(main->sorting_layer());
  }
}

// Removal is deferred to the end of the frame, so a character's depth component
// can still adopt this one's child list while the scene is created.
void Object_depth_editor::on_create() {
  object().remove_component(this);
}

void Character_depth::describe(platform::ClassBuilder<Character_depth>& c) {
  c.field("childs_sp_editor", &Character_depth::childs_sp_editor);
}

void Character_depth::on_create() {
  if (Object_depth_editor* editor = childs_sp_editor.get()) sp_childs = editor->sp_childs;
}

void Character_depth::frame_update() {
  if (center && center->position() != position) update_sorting_order();
}

MURKMOOR_REGISTER_COMPONENT(Object_depth)
MURKMOOR_REGISTER_COMPONENT(Object_depth_editor)
MURKMOOR_REGISTER_COMPONENT(Character_depth)
MURKMOOR_REGISTER_COMPONENT(Object_mimic_depth_with_offset)

}  // namespace game
