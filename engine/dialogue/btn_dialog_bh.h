#pragma once
// One world-space choice button of a tree's button column. It reports its pick
// at most once; on touch builds a touch that slides onto it (once it has been
// shown for 0.1 s) and is lifted there picks it.
#include <string>

#include "engine/dialogue/Iclick_target_parent.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class UiText;
}

namespace game {

class Dialog_tree;

class btn_dialog_bh : public platform::Component, public Iclick_target_parent {
  MURKMOOR_COMPONENT(btn_dialog_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_dialog_bh>& c);

  static constexpr float bottom_diag_margin = 0.5f;

  platform::Ref<platform::UiText> display_text;
  platform::Ref<platform::Object> background;
  platform::Color text_normal_color{1, 1, 1, 1};
  platform::Color text_hightlight_color{1, 0.92156863f, 0.015686275f, 1};
  float text_width = 0;
  float text_height = 0;
  float y_position_offset = 0;
  int item_indx = 0;
  platform::Ref<platform::UiText> text_size;
  platform::Ref<Dialog_tree> parent_tree;
  bool is_bottom_diag = false;
  bool has_been_presed = false;
  bool mobile = false;
  bool is_ready = false;

  void Init(Dialog_tree* _parent_tree, const std::string& _display_text, int _indx,
            float _y_offset);
  void check_text_size();
  float next_offset() const { return text_height + y_position_offset; }
  void button_action();
  void change_back_alpha(float _a);
  void change_back_color(platform::Color _c);
  platform::Color Text_color() const;
  void set_Text_color(platform::Color c);
  float Text_scale() const;

  void on_enabled() override;
  void pointer_enter() override;
  void pointer_exit() override;
  void pointer_down() override;
  void pointer_up() override {}
  void pointer_click() override { button_action(); }
  void pointer_over() override;

 private:
  void wait_a_little() { is_ready = true; }
  platform::UiText* rect_text() const;
};

}  // namespace game
