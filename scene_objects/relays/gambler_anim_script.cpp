/*
 * Offers three operations that can be called by name: two switch the animator's "dice" flag, and
 * the third hides a separate dice object.
 */
#include "scene_objects/relays/gambler_anim_script.h"

namespace game {

void gambler_anim_script::describe(platform::ClassBuilder<gambler_anim_script>& c) {
  using G = gambler_anim_script;
  c.field("gambler_anim", &G::gambler_anim)
      .field("dice", &G::dice)
      .op("throwdice", &G::throwdice)
      .op("seekdice", &G::seekdice)
      .op("nodice", &G::nodice);
}

void gambler_anim_script::throwdice() {
  if (platform::Animator* a = gambler_anim.get()) a->set_bool("dice", true);
}

void gambler_anim_script::seekdice() {
  if (platform::Animator* a = gambler_anim.get()) a->set_bool("dice", false);
}

// Leaves the animator's flag as it is, and the object stays hidden until something else activates
// it.
void gambler_anim_script::nodice() {
  if (platform::Object* d = dice.get()) d->set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(gambler_anim_script)

}  // namespace game
