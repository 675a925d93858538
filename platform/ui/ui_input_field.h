#pragma once
// A text input field: the text typed so far and the hint shown while it is empty.
#include <string>

#include "platform/ui/ui_element.h"

namespace platform {

class UiInputField : public UiElement {
  MURKMOOR_COMPONENT(UiInputField, UiElement)

 public:
  static void describe(ClassBuilder<UiInputField>& c);

  const std::string& text() const { return text_; }
  void set_text(std::string text) { text_ = std::move(text); }
  const std::string& placeholder() const { return placeholder_; }
  void set_placeholder(std::string text) { placeholder_ = std::move(text); }

 private:
  std::string text_;
  std::string placeholder_;
};

}  // namespace platform
