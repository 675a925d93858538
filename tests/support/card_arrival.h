#pragma once
// Where a shipped title card puts the player: the scene its Title_scene_bh
// leads to, its spawn point, and where that point stands in the scene (an
// included template's objects under the include's position). The chapter
// saves are written there.
#include <string>

namespace chapter_play {

struct Arrival {
  std::string scene, spawn = "none";
  bool found = false;  // the scene holds the spawn point
  float x = 0, y = 0;  // the scene's origin when it does not
};

// `card` is the card's scene name ("part5_title").
Arrival card_arrival(const std::string& card);

}  // namespace chapter_play
