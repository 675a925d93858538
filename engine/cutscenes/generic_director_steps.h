#pragma once
// The steps the generic directors of doors and spawn points share: the player
// they move, his sorting layer, and the way out through the door.
namespace game {

class Game_Character;

namespace generic_director_steps {

// The player character; null when there is none.
Game_Character* player();
void set_player_layer(Game_Character& p, const char* layer);
// The current director is cleared and the player leaves for the door's
// destination with input still blocked.
void leave_through_door();

}  // namespace generic_director_steps

}  // namespace game
