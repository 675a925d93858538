#pragma once
// Switches between two scale-marker sets for scenes with two floor levels: when
// its target crosses the trigger's x, or when a layer zone asks for a set.
#include <vector>

#include "platform/core/component.h"

namespace game {

class Obj_sizeCalculator;

class change_lvl_resizer_trigger : public platform::Component {
  MURKMOOR_COMPONENT(change_lvl_resizer_trigger, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_lvl_resizer_trigger>& c);

  platform::Ref<platform::Object> target;
  std::vector<platform::Ref<platform::Object>> resizers_mode1;
  std::vector<platform::Ref<platform::Object>> resizers_mode2;
  platform::Ref<Obj_sizeCalculator> target_script;
  bool change_resizer_by_x = true;
  bool state = false;  // set 2 is active

  void change_mode(bool mode1);
  static void change_state(const std::vector<platform::Ref<platform::Object>>& _objs, bool _b);
  void refresh_target_script();

  void scene_start() override;
  void frame_update() override;
};

}  // namespace game
