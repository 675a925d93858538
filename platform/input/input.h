#pragma once
// Polled input. Everything fed through the feeding calls (by tests or the
// executable's input script) is queued and applied at the next begin_frame(), so
// a frame always sees one consistent state; the "this frame" flags last exactly
// one frame.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace platform {

class Run;

enum class PointerButton { primary, secondary };

class Input {
 public:
  explicit Input(Run& run);

  // Applies the queued input; called by the run at the start of phase 2.
  void begin_frame();

  // Pointer, in pixels from the bottom-left corner of the screen.
  Vec2 pointer_position() const { return pointer_; }
  bool pressed(PointerButton b) const { return button(b).pressed; }
  bool held(PointerButton b) const { return button(b).held; }
  bool released(PointerButton b) const { return button(b).released; }
  float wheel_delta() const { return wheel_; }

  // Keys by name ("i", "escape", "space", ...), case-insensitive. An unknown
  // name is never pressed and is logged once.
  bool key_pressed(std::string_view name) const;
  bool key_held(std::string_view name) const;
  bool key_released(std::string_view name) const;
  static bool known_key(std::string_view name);

  // Any key or pointer button went down this frame.
  bool any_pressed() const { return any_pressed_; }

  // The system cursor is only recorded; there is no screen to show it on.
  void set_cursor(std::string image) { cursor_ = std::move(image); }
  const std::string& cursor() const { return cursor_; }

  // On a touch screen the pointer exists only while touching: the router then
  // enters at the press and exits after the release.
  void set_touch_screen(bool touch) { touch_ = touch; }
  bool touch_screen() const { return touch_; }

  // Feeding, applied in call order at the next begin_frame(). A press and its
  // release queued for the same frame both show as "this frame".
  void move_pointer(Vec2 pixels);
  void press(PointerButton b = PointerButton::primary);
  void release(PointerButton b = PointerButton::primary);
  void scroll(float dy);
  // False (and logged) for an unknown key name.
  bool press_key(std::string_view name);
  bool release_key(std::string_view name);

 private:
  struct ButtonState {
    bool pressed = false, held = false, released = false;
  };
  struct Event {
    enum class Kind { move, press, release, scroll, key_down, key_up } kind;
    Vec2 position;
    PointerButton button = PointerButton::primary;
    float amount = 0;
    std::string key;
  };

  const ButtonState& button(PointerButton b) const {
    return b == PointerButton::primary ? primary_ : secondary_;
  }
  ButtonState& button(PointerButton b) {
    return b == PointerButton::primary ? primary_ : secondary_;
  }
  // Lower-cased name, or "" (logged once) when unknown.
  std::string checked_key(std::string_view name) const;

  Run& run_;
  std::vector<Event> queue_;
  Vec2 pointer_;
  ButtonState primary_, secondary_;
  float wheel_ = 0;
  std::set<std::string, std::less<>> keys_held_, keys_pressed_, keys_released_;
  bool any_pressed_ = false;
  bool touch_ = false;
  std::string cursor_;
  mutable std::set<std::string, std::less<>> unknown_logged_;
};

}  // namespace platform
