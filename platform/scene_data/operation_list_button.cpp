#include "platform/scene_data/operation_list_button.h"

#include "platform/core/run.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(OperationListButton)

void OperationListButton::describe(ClassBuilder<OperationListButton>& c) {
  c.field("on_click", &OperationListButton::on_click)
      .field("interactable", &OperationListButton::interactable)
      .op("click", &OperationListButton::click);
}

void OperationListButton::pointer_click() {
  if (interactable && is_active_and_enabled()) click();
}

void OperationListButton::click() {
  on_click.run(run());
}

}  // namespace platform
