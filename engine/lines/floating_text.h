#pragma once
// A world-space text label that follows a target object and is pushed back
// inside the play area with fixed margins. Speech labels show nothing while
// subtitles are off; in cat mode every non-empty text shows as a cat text.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class UiText;
}

namespace game {

class floating_text : public platform::Component {
  MURKMOOR_COMPONENT(floating_text, platform::Component)

 public:
  static void describe(platform::ClassBuilder<floating_text>& c);

  platform::Ref<platform::UiText> txt_dialog;
  platform::Ref<platform::Object> center;
  bool is_dialog_text = false;
  float separation_x_edge_orig = 15;
  float separation_y_edge_orig = 15;
  float camera_height = 0;
  float camera_width = 0;
  float text_width = 0;
  float text_height = 0;
  float separation_x_edge = 0;
  float separation_y_edge = 0;
  float max_text_width = 0;
  float max_text_height = 0;
  platform::Vec3 aux_posi;
  std::string real_text;

  // The text now shown.
  std::string Text() const;
  // Stores the value and shows it by the subtitle and cat-mode rules.
  void set_Text(const std::string& value);
  platform::Color Color() const;
  void set_Color(platform::Color value);

  void set_target(platform::Object* _target);
  bool is_target(const platform::Object* _target) const;
  // Empties the shown text only while it is still `_text`.
  void clear(const std::string& _text);

  void scene_start() override;
  void frame_update() override;
  void center_text(platform::Vec3 _posi);
  void calculate_camara_size();

 private:
  // The text element, also before this label has started (a line may be
  // spoken from another component's start).
  platform::UiText* text_element();
  void read_max_size();
};

}  // namespace game
