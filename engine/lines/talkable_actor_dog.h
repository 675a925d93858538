#pragma once
// A talking dog: its "shotgun" line is a shot, no words.
#include "engine/lines/talkable_actor_default_bh.h"

namespace game {

class talkable_actor_dog : public talkable_actor_default_bh {
  MURKMOOR_COMPONENT(talkable_actor_dog, talkable_actor_default_bh)

 public:
  void talk(const std::string& _text, const std::string& _anim) override;
};

}  // namespace game
