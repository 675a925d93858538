/*
 * Entering the animation state requests one voice clip by name at the player's position. With no
 * player the request is still made, using the vector's default value.
 */
#include "engine/characters/wakesupsound_anim_bh.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void wakesupsound_anim_bh::on_state_enter(platform::Animator&, const platform::AnimatorStateInfo&,
                                          int) {
  platform::Vec3 at;
  if (Game_Character* player = root::state().player_script.get()) at = player->object().position();
  music_manager::play_voice("cid_wakes_up", at);
}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(wakesupsound_anim_bh)

}  // namespace game
