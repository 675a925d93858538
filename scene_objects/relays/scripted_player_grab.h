#pragma once
// The hand-over of a character who gives the player something at the right
// frame of its clip: the player drops what he was about to do and reaches out;
// half a second later (the relay's named delayed call) he takes it. No verb is
// involved, so input blocking and end lines are left alone.
#include <string_view>

namespace platform {
class Component;
}

namespace game {

constexpr float kPlayerGrabSeconds = 0.5f;

// Starts the reach and schedules `relay`'s operation `end_operation`.
void begin_player_grab(platform::Component& relay, std::string_view end_operation);
// The player's "end_grab", once the end operation has given what it gives.
void end_player_grab();

}  // namespace game
