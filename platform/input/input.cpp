/*
 * Turns queued pointer, wheel and key events into the state that a frame polls. The feeding calls
 * only append to queue_; begin_frame clears the one-frame flags, then replays the events in order,
 * so held state carries over while pressed and released start afresh. Key names go through
 * checked_key both when fed and when asked about, so the key sets hold known lower-case names
 * alone.
 */
#include "platform/input/input.h"

#include "platform/core/run.h"
#include "platform/input/key_names.h"

namespace platform {

Input::Input(Run& run) : run_(run) {}

void Input::begin_frame() {
  primary_.pressed = primary_.released = false;
  secondary_.pressed = secondary_.released = false;
  keys_pressed_.clear();
  keys_released_.clear();
  wheel_ = 0;
  any_pressed_ = false;

  std::vector<Event> events;
  // The swap leaves queue_ empty, so an event is applied in one frame and not again in the next.
  events.swap(queue_);
  for (Event& e : events) {
    switch (e.kind) {
      case Event::Kind::move:
        pointer_ = e.position;
        break;
      case Event::Kind::press: {
        ButtonState& b = button(e.button);
        if (b.held) break;  // already down: a second press without a release means nothing
        // held follows the last event while pressed stays set: a press then a release in one frame
        // end with pressed and released true and held false.
        b.held = b.pressed = true;
        any_pressed_ = true;
        break;
      }
      case Event::Kind::release: {
        ButtonState& b = button(e.button);
        if (!b.held) break;
        b.held = false;
        b.released = true;
        break;
      }
      case Event::Kind::scroll:
        // Scrolls add up: 1, 1 and -0.5 in one frame give 1.5.
        wheel_ += e.amount;
        break;
      case Event::Kind::key_down:
        // insert tells whether the key was new, so a repeated key_down while the key is held is
        // not a fresh press.
        if (keys_held_.insert(e.key).second) {
          keys_pressed_.insert(e.key);
          any_pressed_ = true;
        }
        break;
      case Event::Kind::key_up:
        if (keys_held_.erase(e.key) > 0) keys_released_.insert(e.key);
        break;
    }
  }
}

std::string Input::checked_key(std::string_view name) const {
  std::string key = lower_key_name(name);
  if (is_key_name(key)) return key;
  // The set holds lower-cased names, so "Foo" and "FOO" share one warning.
  if (unknown_logged_.insert(key).second)
    run_.log().warning("input: unknown key name '" + std::string(name) + "'");
  return {};
}

bool Input::key_pressed(std::string_view name) const {
  std::string key = checked_key(name);
  return !key.empty() && keys_pressed_.contains(key);
}

bool Input::key_held(std::string_view name) const {
  std::string key = checked_key(name);
  return !key.empty() && keys_held_.contains(key);
}

bool Input::key_released(std::string_view name) const {
  std::string key = checked_key(name);
  return !key.empty() && keys_released_.contains(key);
}

bool Input::known_key(std::string_view name) {
  // Answers without logging, unlike checked_key.
  return is_key_name(lower_key_name(name));
}

void Input::move_pointer(Vec2 pixels) {
  queue_.push_back({Event::Kind::move, pixels, PointerButton::primary, 0, {}});
}

void Input::press(PointerButton b) {
  queue_.push_back({Event::Kind::press, {}, b, 0, {}});
}

void Input::release(PointerButton b) {
  queue_.push_back({Event::Kind::release, {}, b, 0, {}});
}

void Input::scroll(float dy) {
  queue_.push_back({Event::Kind::scroll, {}, PointerButton::primary, dy, {}});
}

bool Input::press_key(std::string_view name) {
  std::string key = checked_key(name);
  if (key.empty()) return false;
  queue_.push_back({Event::Kind::key_down, {}, PointerButton::primary, 0, std::move(key)});
  return true;
}

bool Input::release_key(std::string_view name) {
  std::string key = checked_key(name);
  if (key.empty()) return false;
  queue_.push_back({Event::Kind::key_up, {}, PointerButton::primary, 0, std::move(key)});
  return true;
}

}  // namespace platform
