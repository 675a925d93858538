#pragma once
// The built-in table of scene music: which clip a scene plays when it has loaded.
#include <string>
#include <string_view>

namespace game {

struct scene_music_choice {
  bool change = false;  // false: whatever plays goes on
  std::string clip;
  bool loop = true;
};

// Names compare exactly; a name without a row of its own gets the main theme,
// its second-act version once `act2` is recorded.
scene_music_choice music_for_scene(std::string_view scene, bool act2);

}  // namespace game
