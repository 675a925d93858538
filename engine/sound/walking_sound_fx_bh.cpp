/*
 * Registers a state behaviour whose update hook is empty, so updating it changes nothing.
 */
#include "engine/sound/walking_sound_fx_bh.h"

namespace game {

void walking_sound_fx_bh::on_state_update(platform::Animator&, const platform::AnimatorStateInfo&,
                                          int) {}

MURKMOOR_REGISTER_STATE_BEHAVIOUR(walking_sound_fx_bh)

}  // namespace game
