/*
 * Registers the input field component and describes its text and placeholder as fields.
 */
#include "platform/ui/ui_input_field.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(UiInputField)

void UiInputField::describe(ClassBuilder<UiInputField>& c) {
  c.field("text", &UiInputField::text_).field("placeholder", &UiInputField::placeholder_);
}

}  // namespace platform
