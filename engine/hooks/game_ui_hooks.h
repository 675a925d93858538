#pragma once
// The in-game interface root belongs to the front end; the click catcher shows
// and hides it through these two calls, installed by the interface root when it
// registers (or by a test). Unset calls do nothing. They live for one run.
#include <functional>

namespace game {

struct game_ui_hooks {
  // The interface root's object becomes inactive.
  std::function<void()> hide;
  // It becomes active again and re-anchors its screen-edge elements.
  std::function<void()> show;

  static game_ui_hooks& current();
  static void call_hide() {
    if (current().hide) current().hide();
  }
  static void call_show() {
    if (current().show) current().show();
  }
};

}  // namespace game
