#pragma once
// A child collider that forwards its pointer events to the button it belongs to.
#include "engine/dialogue/Iclick_target_parent.h"
#include "platform/core/component.h"

namespace game {

class dialog_collider_mouseEvents_bh : public platform::Component {
  MURKMOOR_COMPONENT(dialog_collider_mouseEvents_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<dialog_collider_mouseEvents_bh>& c);

  platform::Ref<platform::Object> _parent;
  platform::Ref<Iclick_target_parent> parent;

  void scene_start() override;
  void pointer_click() override;
  void pointer_up() override;
  void pointer_enter() override;
  void pointer_exit() override;
  void pointer_over() override;
  void pointer_down() override;

 private:
  Iclick_target_parent* receiver();
};

}  // namespace game
