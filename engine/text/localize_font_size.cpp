/*
 * relocalize looks up the key's text, parses it strictly as an int and applies it as the font
 * size. Scene start, enabling and the exposed operation all lead to it.
 */
#include "engine/text/localize_font_size.h"

#include <charconv>

#include "engine/root/root.h"

namespace game {

namespace {

platform::UiText* text_of(platform::Component& self, platform::Ref<platform::UiText>& field) {
  // An unset field is filled from the component's own object and kept for later calls.
  if (!field) field = self.get_component<platform::UiText>();
  return field.get();
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool parse_whole_number(std::string_view text, int& out) {
  while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
  // from_chars accepts a minus but no plus, so the plus is removed here; the second test keeps
  // "+-5" from passing as -5.
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-') return false;
  }
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Rejects empty text, overflow and trailing characters: " +24 " gives 24, "24px" fails. On
  // failure out is left untouched.
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
}

void localize_font_size::describe(platform::ClassBuilder<localize_font_size>& c) {
  c.field("txt_localization", &localize_font_size::txt_localization)
      .field("localization_id", &localize_font_size::localization_id)
      .op("relocalize", &localize_font_size::relocalize);
}

void localize_font_size::relocalize() {
  platform::UiText* text = text_of(*this, txt_localization);
  int size = 0;
  if (text && parse_whole_number(root::get_localized_text(localization_id), size))
    text->set_font_size(size);
}

MURKMOOR_REGISTER_COMPONENT(localize_font_size)

}  // namespace game
