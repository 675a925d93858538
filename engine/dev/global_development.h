#pragma once
// The development switch of the build: with it on, development helpers hide.

namespace game {

struct global_development_state {
  bool hide_develop_tools = true;
};

struct global_development {
  global_development() = delete;
  static bool& hide_develop_tools();
};

}  // namespace game
