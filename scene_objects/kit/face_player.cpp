/*
 * Turns something towards the player, by mirroring a plain object or by asking a character to
 * look. Both overloads share one check and change nothing when it fails.
 */
#include "scene_objects/kit/face_player.h"

#include <cmath>

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/core/object.h"

namespace game {

bool may_face_player() {
  const root_state& s = root::state();
  return !s.current_dialog_tree && !s.current_cutscene_director && s.player_script;
}

bool face_player(platform::Object& who) {
  if (!may_face_player()) return false;
  const float player_x = root::state().player_script->object().position().x;
  platform::Vec3 scale = who.local_scale();
  // Taking the magnitude first makes repeated calls harmless: an x scale of -2 becomes 2 with the
  // player on the right and stays -2 with him on the left.
  const float size = std::fabs(scale.x);
  scale.x = player_x < who.position().x ? -size : size;
  who.set_local_scale(scale);
  return true;
}

bool face_player(Game_Character& who) {
  if (!may_face_player()) return false;
  Game_Character* player = root::state().player_script.get();
  // The player character is refused as its own target.
  if (player == &who) return false;
  who.look_at(player->object().position());
  return true;
}

}  // namespace game
