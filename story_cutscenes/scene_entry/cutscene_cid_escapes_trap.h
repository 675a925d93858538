#pragma once
// The player's first words outside after escaping the trap: once, on a scene
// start after the hole was hooked. He is placed at his point, finishes
// climbing, and half a second later speaks.
#include <string>

#include "engine/cutscenes/cutscene_first_time.h"

namespace game {

class cutscene_cid_escapes_trap : public cutscene_first_time {
  MURKMOOR_COMPONENT(cutscene_cid_escapes_trap, cutscene_first_time)

 public:
  static void describe(platform::ClassBuilder<cutscene_cid_escapes_trap>& c);

  static constexpr float kLinesAfter = 0.5f;

  void scene_start() override;
  void play_diag();

 private:
  std::string event_hook = "holehooked";
};

}  // namespace game
