#pragma once
// A text element, on a screen-space canvas or on a world object. What it shows goes
// to the trace ("text": the object's path and the text) when it changes, appears or
// disappears; nothing is written when nothing changed.
#include <optional>
#include <string>

#include "platform/core/fields.h"
#include "platform/ui/ui_element.h"

namespace platform {

enum class TextAlignment {
  upper_left,
  upper_center,
  upper_right,
  middle_left,
  middle_center,
  middle_right,
  lower_left,
  lower_center,
  lower_right
};

template <>
struct EnumNames<TextAlignment> {
  static constexpr std::pair<const char*, TextAlignment> values[] = {
      {"upper_left", TextAlignment::upper_left},
      {"upper_center", TextAlignment::upper_center},
      {"upper_right", TextAlignment::upper_right},
      {"middle_left", TextAlignment::middle_left},
      {"middle_center", TextAlignment::middle_center},
      {"middle_right", TextAlignment::middle_right},
      {"lower_left", TextAlignment::lower_left},
      {"lower_center", TextAlignment::lower_center},
      {"lower_right", TextAlignment::lower_right}};
};

class UiText : public UiElement {
  MURKMOOR_COMPONENT(UiText, UiElement)

 public:
  static void describe(ClassBuilder<UiText>& c);

  const std::string& text() const { return text_; }
  void set_text(std::string text);
  int font_size() const { return font_size_; }
  void set_font_size(int size) { font_size_ = size < 0 ? 0 : size; }
  Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  TextAlignment alignment() const { return alignment_; }
  void set_alignment(TextAlignment alignment) { alignment_ = alignment; }

  bool outline() const { return outline_; }
  void set_outline(bool on) { outline_ = on; }
  Color outline_color() const { return outline_color_; }
  void set_outline_color(Color color) { outline_color_ = color; }
  Vec2 outline_distance() const { return outline_distance_; }
  void set_outline_distance(Vec2 distance) { outline_distance_ = distance; }
  bool shadow() const { return shadow_; }
  void set_shadow(bool on) { shadow_ = on; }
  Color shadow_color() const { return shadow_color_; }
  void set_shadow_color(Color color) { shadow_color_ = color; }
  Vec2 shadow_distance() const { return shadow_distance_; }
  void set_shadow_distance(Vec2 distance) { shadow_distance_ = distance; }

  // See text_metrics.h: the width unwrapped, the height wrapped at the rect's width.
  float preferred_width() const;
  float preferred_height() const;
  int line_count() const;

  void on_enabled() override { refresh_trace(true); }
  void on_disabled() override { refresh_trace(false); }

 private:
  void refresh_trace(bool visible);

  std::string text_;
  int font_size_ = 14;
  Color color_{0, 0, 0, 1};
  TextAlignment alignment_ = TextAlignment::upper_left;
  bool outline_ = false;
  Color outline_color_{0, 0, 0, 0.5f};
  Vec2 outline_distance_{1, -1};
  bool shadow_ = false;
  Color shadow_color_{0, 0, 0, 0.5f};
  Vec2 shadow_distance_{1, -1};
  std::optional<std::string> traced_;  // what the trace last said is shown
};

}  // namespace platform
