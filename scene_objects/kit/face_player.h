#pragma once
// Keeps a character or set piece turned towards the player while the player is
// free to move: never while a conversation or a sequence runs, so a scripted
// pose is not undone.
namespace platform {
class Object;
}

namespace game {

class Game_Character;

// The art of a mirrored object faces right at a positive x scale.
enum class facing { mirror, turn };

// Whether the player may be faced now (no tree, no sequence, a player exists).
bool may_face_player();
// Mirrors `who` (its x scale's sign) towards the player; false when it may not.
bool face_player(platform::Object& who);
// Turns the character to look at the player; false when it may not.
bool face_player(Game_Character& who);

}  // namespace game
