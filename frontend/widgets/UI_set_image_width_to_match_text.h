#pragma once
// A backing image that sizes itself to its text.
#include <string>

#include "platform/core/component.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"

namespace game {

class UI_set_image_width_to_match_text : public platform::Component {
  MURKMOOR_COMPONENT(UI_set_image_width_to_match_text, platform::Component)

 public:
  static void describe(platform::ClassBuilder<UI_set_image_width_to_match_text>& c);

  static constexpr float width_margin = 100;
  static constexpr float height_margin = 60;

  platform::Ref<platform::UiText> target;
  platform::Ref<platform::UiImage> img;
  std::string last_text;
  // The widest the text may count: its rect's width at scene start.
  float max_with = 0;

  float get_width();
  float get_height();
  void scene_start() override;
  void frame_update() override;

 private:
  // Text x scale over image x scale; an image at x scale 0 counts as 1.
  float scale_ratio();
  bool zero_scale_logged_ = false;
};

}  // namespace game
