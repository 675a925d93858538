#pragma once
// Runs a bound operation list when its object's collider is clicked.
#include "platform/core/component.h"
#include "platform/scene_data/operation_list.h"

namespace platform {

class OperationListButton : public Component {
  MURKMOOR_COMPONENT(OperationListButton, Component)
 public:
  static void describe(ClassBuilder<OperationListButton>& c);

  OperationList on_click;
  bool interactable = true;

  void pointer_click() override;
  // Runs the list as a click would; also callable by name.
  void click();
};

}  // namespace platform
