/*
 * Sizes a choice button to its text and turns pointer events into a single pick. Init stores the
 * tree, index and offset, then measures; the resulting height lets next_offset tell the tree where
 * the next button goes. The text colour is also state: pointer_enter and pointer_down set the
 * highlight, and pointer_over picks when it finds the highlight without the primary button held.
 */
#include "engine/dialogue/btn_dialog_bh.h"

#include <algorithm>

#include "engine/dialogue/Dialog_tree.h"
#include "engine/display/resolution_manager.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {
constexpr float kFourByThree = 1.3333334f;
}

void btn_dialog_bh::describe(platform::ClassBuilder<btn_dialog_bh>& c) {
  c.field("display_text", &btn_dialog_bh::display_text)
      .field("background", &btn_dialog_bh::background)
      .field("text_normal_color", &btn_dialog_bh::text_normal_color)
      .field("text_hightlight_color", &btn_dialog_bh::text_hightlight_color)
      .field("text_size", &btn_dialog_bh::text_size)
      .op("wait_a_little", &btn_dialog_bh::wait_a_little)
      .op("button_action", &btn_dialog_bh::button_action);
}

// The text whose rectangle is measured; display_text stands in when no separate one is set.
platform::UiText* btn_dialog_bh::rect_text() const {
  return text_size ? text_size.get() : display_text.get();
}

void btn_dialog_bh::Init(Dialog_tree* _parent_tree, const std::string& _display_text, int _indx,
                         float _y_offset) {
  mobile = true;
  y_position_offset = _y_offset;
  platform::UiText* t = display_text.get();
  if (t) t->set_text(root::state().cat_mode ? root::get_cat_text() : _display_text);
  item_indx = _indx;
  parent_tree = _parent_tree;
  // A 4:3 view uses the size as it is; other aspects add 15, so 40 becomes 55. Set before
  // check_text_size, as the font decides the height measured there.
  const int size = root::state().text_size_actual;
  if (t)
    t->set_font_size(resolution_manager::camera_current_aspect() == kFourByThree ? size
                                                                                 : size + 15);
  // The first button of a column starts at 0 and so gets the extra bottom margin in
  // check_text_size.
  is_bottom_diag = _y_offset <= 0;
  check_text_size();
}

float btn_dialog_bh::Text_scale() const {
  platform::UiText* t = rect_text();
  return t ? t->object().local_scale().x : 1.0f;
}

void btn_dialog_bh::check_text_size() {
  const float w = resolution_manager::Default_camera_width();
  float s = Text_scale();
  if (s == 0) s = 1;  // a flattened text would divide by zero
  platform::UiText* t = rect_text();
  text_width = 2 * w * 0.8f;
  float preferred = 0;
  if (t) {
    // Width goes first because wrapping decides the preferred height. Dividing by the scale turns
    // world units into the text's own: w = 5 gives a width of 8, set as 16 at scale 0.5.
    t->set_width(text_width / s);
    preferred = t->preferred_height();
    t->set_height(preferred);
  }
  // Back to world units: a preferred height of 2 at scale 0.5 gives 1.2, or 1.7 for the bottom
  // button.
  text_height = preferred * s + 0.2f;
  if (is_bottom_diag) {
    text_height += bottom_diag_margin;
    if (t) {
      platform::Vec3 p = t->object().local_position();
      p.y += bottom_diag_margin;
      t->object().set_local_position(p);
    }
  }
  if (t) t->set_size(text_width / s, text_height / s);
  if (platform::Object* back = background.get()) back->set_local_scale({2 * w, text_height, 1});
}

void btn_dialog_bh::button_action() {
  // One lift can arrive both as a click and through pointer_over; the flag lets only the first
  // reach the tree.
  if (has_been_presed) return;
  has_been_presed = true;
  if (Dialog_tree* tree = parent_tree.get()) tree->select_item(item_indx);
}

void btn_dialog_bh::change_back_alpha(float _a) {
  platform::Object* back = background.get();
  platform::SpriteRenderer* sprite =
      back ? back->get_component<platform::SpriteRenderer>() : nullptr;
  if (sprite) sprite->set_alpha(std::clamp(_a, 0.0f, 1.0f));
}

void btn_dialog_bh::change_back_color(platform::Color _c) {
  platform::Object* back = background.get();
  platform::SpriteRenderer* sprite =
      back ? back->get_component<platform::SpriteRenderer>() : nullptr;
  if (sprite) sprite->set_color(_c);
}

platform::Color btn_dialog_bh::Text_color() const {
  platform::UiText* t = display_text.get();
  return t ? t->color() : platform::Color{};
}

void btn_dialog_bh::set_Text_color(platform::Color c) {
  if (platform::UiText* t = display_text.get()) t->set_color(c);
}

void btn_dialog_bh::on_enabled() {
  // Restarted on each enable, so a touch still held from before cannot highlight a new button by
  // entering it during the first 0.1 s.
  is_ready = false;
  invoke("wait_a_little", 0.1f);
}

void btn_dialog_bh::pointer_enter() {
  const bool held = run().input().held(platform::PointerButton::primary);
  if (!mobile || (is_ready && held)) set_Text_color(text_hightlight_color);
}

void btn_dialog_bh::pointer_exit() {
  set_Text_color(text_normal_color);
}

void btn_dialog_bh::pointer_down() {
  set_Text_color(text_hightlight_color);
}

// Sliding off restores the normal colour, so a release elsewhere picks nothing here. Giving both
// colours the same value would break this test.
void btn_dialog_bh::pointer_over() {
  if (!mobile) return;
  const bool held = run().input().held(platform::PointerButton::primary);
  if (Text_color() == text_hightlight_color && !held) button_action();
}

MURKMOOR_REGISTER_COMPONENT(btn_dialog_bh)

}  // namespace game
