/*
 * Turns the "shotgun" animation into a bare "go" trigger, with no label or talking flag, and
 * passes other lines to the base class.
 */
#include "engine/lines/talkable_actor_dog.h"

#include "platform/animation/animator.h"

namespace game {

void talkable_actor_dog::talk(const std::string& _text, const std::string& _anim) {
  if (_anim != "shotgun") {
    talkable_actor_default_bh::talk(_text, _anim);
    return;
  }
  if (platform::Animator* animator = body.get()) animator->set_trigger("go");
}

MURKMOOR_REGISTER_COMPONENT(talkable_actor_dog)

}  // namespace game
