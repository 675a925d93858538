/*
 * Repeats the talking flag on further animators, after the base class has handled the label and
 * its own `body`.
 */
#include "engine/lines/multyple_talkable_actors.h"

#include "platform/animation/animator.h"

namespace game {

void multyple_talkable_actors::describe(platform::ClassBuilder<multyple_talkable_actors>& c) {
  c.field("bodys", &multyple_talkable_actors::bodys);
}

void multyple_talkable_actors::talk(const std::string& _text, const std::string& _anim) {
  talkable_actor_default_bh::talk(_text, _anim);
  // Without `auto_talk` the base class sets a talk index instead of the flag, so the extra bodies
  // are left alone.
  if (!auto_talk) return;
  const bool talking = is_talk_animation(_anim);
  for (auto& b : bodys)
    if (b) b->set_bool(talk_bool_name, talking);
}

void multyple_talkable_actors::stop_talk() {
  talkable_actor_default_bh::stop_talk();
  for (auto& b : bodys)
    if (b) b->set_bool(talk_bool_name, false);
}

MURKMOOR_REGISTER_COMPONENT(multyple_talkable_actors)

}  // namespace game
