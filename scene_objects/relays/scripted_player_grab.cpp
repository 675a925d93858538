/*
 * Plays the player's reach and its end. The relay's delayed call is scheduled even when no player
 * is set, so its end operation still comes due.
 */
#include "scene_objects/relays/scripted_player_grab.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void begin_player_grab(platform::Component& relay, std::string_view end_operation) {
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->animate("grab");
  }
  relay.invoke(end_operation, kPlayerGrabSeconds);
}

void end_player_grab() {
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
}

}  // namespace game
