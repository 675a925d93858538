#pragma once
// Runs a bound operation list when its object's collider is clicked.
#include <string>
#include <vector>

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
  // Runs the list as a click would; also callable by name. A click that arrives while
  // the list is running (the list clicking this button again, through others or
  // itself) is ignored and logged.
  void click();

  // The buttons under `roots` whose lists click each other in a loop (a list that
  // clicks its own button included), one message per loop, naming the objects.
  static std::vector<std::string> click_loops(const std::vector<Object*>& roots);

 private:
  bool running_ = false;
};

}  // namespace platform
