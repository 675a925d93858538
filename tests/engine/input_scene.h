#pragma once
// A playable scene for the input and door tests: the walking scene of the
// character kit plus the click catcher under the camera, the pointer follower,
// an inventory panel and a line player.
#include "character_kit.h"
#include "engine/characters/Control_Player_Input.h"
#include "engine/lines/floating_text_manager.h"

namespace inputkit {

class InputTest : public charkit::CharacterTest {
 protected:
  // Builds the scene and runs its first frame.
  void build(bool with_inventory = true);
  // A line list of two skippable lines said by the player, started now.
  void start_lines();

  platform::Object* camera = nullptr;
  game::NodeGrid* grid = nullptr;
  game::Game_Character* player = nullptr;
  game::Control_Player_Input* catcher = nullptr;
  charkit::SpyInventory* inventory = nullptr;
  game::floating_text_manager* lines = nullptr;
};

}  // namespace inputkit
