#pragma once
// The executable's input script: one command a line, run in order; '#' starts a
// comment. Times are game seconds. Points are screen pixels from the bottom-left
// corner, or world units (taken to the screen through the main camera).
//   wait 0.5                        let half a second pass
//   at 3                            wait until the game time is 3 s
//   tap 960 540                     press and release at a screen point
//   tap world 1.5 -2                the same at a world point
//   drag screen 100 100 400 100 over 0.5   press, move there over 0.5 s, release
//   key escape                      press and release a named key
//   wait until idle                 until no scene is loading and nothing was traced for
//   wait until idle within 20       one second; gives up (with a warning) after 30 s or
//                                   the given seconds
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace app {

struct ScriptStep {
  enum class Kind { wait, at, tap, drag, key, idle } kind = Kind::wait;
  int line = 0;
  bool world = false;
  platform::Vec2 from, to;
  double seconds = 0;  // wait, at, drag's duration, idle's bound
  std::string key;
};

// "" when fine, else "line N: ..." for the first bad line.
std::string parse_script(std::string_view text, std::vector<ScriptStep>& out);

}  // namespace app
