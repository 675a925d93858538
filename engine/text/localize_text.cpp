/*
 * relocalize looks the key up again on each call, so a repeat call after a language change brings
 * the shown text up to date.
 */
#include "engine/text/localize_text.h"

#include "engine/root/root.h"

namespace game {

namespace {

platform::UiText* text_of(platform::Component& self, platform::Ref<platform::UiText>& field) {
  // A text assigned beforehand wins; otherwise the one on the component's own object is found and
  // remembered.
  if (!field) field = self.get_component<platform::UiText>();
  return field.get();
}

}  // namespace

void localize_text::describe(platform::ClassBuilder<localize_text>& c) {
  c.field("txt_localization", &localize_text::txt_localization)
      .field("localization_id", &localize_text::localization_id)
      .op("relocalize", &localize_text::relocalize);
}

void localize_text::relocalize() {
  if (platform::UiText* text = text_of(*this, txt_localization))
    text->set_text(root::get_localized_text(localization_id));
}

MURKMOOR_REGISTER_COMPONENT(localize_text)

}  // namespace game
