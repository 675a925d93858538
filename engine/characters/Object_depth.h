#pragma once
// Draw order from height: a lower centre point draws later (in front). Static
// scenery sorts once; moving things re-sort whenever their centre has moved.
#include <vector>

#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"

namespace game {

class Object_depth : public platform::Component {
  MURKMOOR_COMPONENT(Object_depth, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Object_depth>& c);

  platform::Ref<platform::Object> center;
  platform::Vec3 position;
  platform::Ref<platform::SpriteRenderer> sp_render;
  std::vector<platform::Ref<platform::SpriteRenderer>> sp_childs;
  int childs_offset = 1;
  int childs_offset_increment = 1;
  bool childs_mimic_sortingLayerName = true;
  bool manual_depth = false;
  int _aux_offset = 0;
  bool has_childs = false;

  void update_sorting_order();
  void check_for_childs() { has_childs = !sp_childs.empty(); }

  void scene_start() override;
};

}  // namespace game
