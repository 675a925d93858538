/*
 * Shows a text at a target and keeps it inside the camera view. set_Text stores the requested
 * string in real_text and may display something else; clear compares against the stored one. While
 * there is a target, frame_update places the text again through center_text, which works from the
 * current camera and text size.
 */
#include "engine/lines/floating_text.h"

#include <algorithm>

#include "engine/display/resolution_manager.h"
#include "engine/root/root.h"
#include "platform/ui/ui_text.h"

namespace game {

void floating_text::describe(platform::ClassBuilder<floating_text>& c) {
  c.field("center", &floating_text::center)
      .field("is_dialog_text", &floating_text::is_dialog_text)
      .field("separation_x_edge_orig", &floating_text::separation_x_edge_orig)
      .field("separation_y_edge_orig", &floating_text::separation_y_edge_orig);
}

// Finds the element on first use, so the setters work even before scene_start. The const getters
// search for themselves and store nothing.
platform::UiText* floating_text::text_element() {
  if (!txt_dialog) txt_dialog = get_component<platform::UiText>();
  return txt_dialog.get();
}

std::string floating_text::Text() const {
  platform::UiText* t = txt_dialog ? txt_dialog.get() : get_component<platform::UiText>();
  return t ? t->text() : std::string();
}

void floating_text::set_Text(const std::string& value) {
  real_text = value;
  platform::UiText* t = text_element();
  if (!t) return;
  const root_state& s = root::state();
  // Hidden subtitles take precedence over cat mode, and an empty value stays empty in cat mode.
  if (!s.subtitles_on && is_dialog_text)
    t->set_text("");
  else if (s.cat_mode && !value.empty())
    t->set_text(root::get_cat_text());
  else
    t->set_text(value);
}

platform::Color floating_text::Color() const {
  platform::UiText* t = txt_dialog ? txt_dialog.get() : get_component<platform::UiText>();
  return t ? t->color() : platform::Color{};
}

void floating_text::set_Color(platform::Color value) {
  if (platform::UiText* t = text_element()) t->set_color(value);
}

void floating_text::set_target(platform::Object* _target) {
  center = _target;
  // Places the text at once, so it does not spend a frame at the old target. A null target leaves
  // it where it is.
  frame_update();
}

bool floating_text::is_target(const platform::Object* _target) const {
  return _target && center.get() == _target;
}

void floating_text::clear(const std::string& _text) {
  // Compares the requested text, not the displayed one, so a caller can clear its line even when
  // cat text is shown. A caller whose text has been replaced changes nothing.
  if (real_text != _text) return;
  if (platform::UiText* t = text_element()) t->set_text("");
}

void floating_text::read_max_size() {
  if (platform::UiText* t = text_element()) {
    max_text_width = t->width();
    max_text_height = t->height();
  }
}

void floating_text::scene_start() {
  text_element();
  if (center) center_text(center->position());
  read_max_size();
}

void floating_text::frame_update() {
  if (platform::Object* target = center.get()) center_text(target->position());
}

void floating_text::calculate_camara_size() {
  camera_height = resolution_manager::camera_height();
  camera_width = resolution_manager::camera_width();
}

void floating_text::center_text(platform::Vec3 _posi) {
  calculate_camara_size();
  platform::UiText* t = text_element();
  if (!t) return;
  // Covers a call that comes before the element's size was read; with both limits at 0 the text
  // would count as having no size.
  if (max_text_width <= 0 && max_text_height <= 0) read_max_size();
  const platform::Vec3 scale = object().local_scale();
  text_width = std::min(t->preferred_width(), max_text_width) * scale.x;
  text_height = std::min(t->preferred_height(), max_text_height) * scale.y;
  object().set_position(_posi);
  separation_x_edge = separation_x_edge_orig * scale.x;
  separation_y_edge = separation_y_edge_orig * scale.y;

  const platform::Vec2 cam = resolution_manager::camera_position();
  const float ch = camera_height;
  const float cw = camera_width;
  const float tw = text_width;
  const float th = text_height;
  const float ex = separation_x_edge;
  const float ey = separation_y_edge;
  aux_posi = _posi;
  // The text is centred on x, so half its width counts on each side. With the camera at 0, cw 10,
  // tw 4 and ex 1, a target at 9 would need 12, so the text moves to 7.
  if (cw > tw / 2 + ex) {
    if (cam.x - cw > _posi.x - tw / 2 - ex)
      aux_posi.x = cam.x - cw + ex + tw / 2;
    else if (_posi.x + tw / 2 + ex > cam.x + cw)
      aux_posi.x = cam.x + cw - ex - tw / 2;
  } else {
    // Too wide to fit with its margins: centring on the camera shares the overflow between both
    // sides.
    aux_posi.x = cam.x;
  }
  // Here y is the bottom of the text, so its full height counts upward. With the camera at 0, ch
  // 6, th 2 and ey 1, a target at 5 would reach 8, so the text moves to 3.
  if (ch > th / 2 + ey) {
    if (cam.y - ch > _posi.y - ey)
      aux_posi.y = cam.y - ch + ey;
    else if (_posi.y + th + ey > cam.y + ch)
      aux_posi.y = cam.y + ch - ey - th;
  } else {
    // Too tall to fit: the bottom stays in view and the overflow goes past the top.
    aux_posi.y = cam.y - ch + ey;
  }
  object().set_position(aux_posi);
}

MURKMOOR_REGISTER_COMPONENT(floating_text)

}  // namespace game
