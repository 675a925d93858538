/*
 * Holds a text element's content, measures it through the text metrics, and reports what it shows
 * to the trace. Text changes, enabling and disabling all go through refresh_trace(), which
 * compares the new state with traced_, the text last reported.
 */
#include "platform/ui/ui_text.h"

#include "platform/core/object.h"
#include "platform/core/run.h"
#include "platform/ui/text_metrics.h"

namespace platform {

MURKMOOR_REGISTER_COMPONENT(UiText)

void UiText::describe(ClassBuilder<UiText>& c) {
  c.field("text", &UiText::text_)
      .field("font_size", &UiText::font_size_)
      .field("color", &UiText::color_)
      .field("alignment", &UiText::alignment_)
      .field("outline", &UiText::outline_)
      .field("outline_color", &UiText::outline_color_)
      .field("outline_distance", &UiText::outline_distance_)
      .field("shadow", &UiText::shadow_)
      .field("shadow_color", &UiText::shadow_color_)
      .field("shadow_distance", &UiText::shadow_distance_)
      .op("set_text", static_cast<void (UiText::*)(std::string)>(&UiText::set_text));
}

void UiText::set_text(std::string text) {
  text_ = std::move(text);
  // Text set while the element is inactive is stored but not reported; on_enabled() reports it
  // later.
  refresh_trace(is_active_and_enabled() && !destroying());
}

float UiText::preferred_width() const {
  return text_preferred_width(text_, static_cast<float>(font_size_));
}

float UiText::preferred_height() const {
  // The rect's width is the wrap width, so a width of 0 turns wrapping off.
  return text_preferred_height(text_, static_cast<float>(font_size_), width_);
}

int UiText::line_count() const {
  return text_line_count(text_, static_cast<float>(font_size_), width_);
}

namespace {
// One trace line per change, even for text that spans lines.
std::string one_line(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    // A newline becomes a backslash and an n, so "a" above "b" is traced as a\nb.
    if (ch == '\n')
      out += "\\n";
    else
      out += ch;
  }
  return out;
}
}  // namespace

void UiText::refresh_trace(bool visible) {
  bool shows = visible && !text_.empty();
  if (shows) {
    // Setting the same text again stays silent.
    if (traced_ && *traced_ == text_) return;
    traced_ = text_;
    run().log().trace("text", object().path() + ": " + one_line(text_));
  } else if (traced_) {
    // Forgetting the text makes the same text count as new when it reappears. The element must
    // have been reported before, so hiding an empty text writes nothing.
    traced_.reset();
    run().log().trace("text", object().path() + (visible ? " (cleared)" : " (hidden)"));
  }
}

}  // namespace platform
