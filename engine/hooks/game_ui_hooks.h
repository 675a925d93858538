#pragma once
// The in-game interface root belongs to the front end; the click catcher shows
// and hides it (and the dice table its options button) through these calls,
// installed by the interface root when it registers (or by a test). Unset calls
// do nothing. They live for one run.
#include <functional>

namespace game {

struct game_ui_hooks {
  // The interface root's object becomes inactive.
  std::function<void()> hide;
  // It becomes active again and re-anchors its screen-edge elements.
  std::function<void()> show;
  // Only its options button goes, and comes back (a game at a table that must
  // not be left through the menu).
  std::function<void()> hide_options;
  std::function<void()> show_options;

  static game_ui_hooks& current();
  static void call_hide() {
    if (current().hide) current().hide();
  }
  static void call_show() {
    if (current().show) current().show();
  }
  static void call_hide_options() {
    if (current().hide_options) current().hide_options();
  }
  static void call_show_options() {
    if (current().show_options) current().show_options();
  }
};

}  // namespace game
