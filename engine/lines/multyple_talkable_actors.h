#pragma once
// A speaker made of several animated bodies that all take the talking flag.
#include <vector>

#include "engine/lines/talkable_actor_default_bh.h"

namespace game {

class multyple_talkable_actors : public talkable_actor_default_bh {
  MURKMOOR_COMPONENT(multyple_talkable_actors, talkable_actor_default_bh)

 public:
  static void describe(platform::ClassBuilder<multyple_talkable_actors>& c);

  std::vector<platform::Ref<platform::Animator>> bodys;

  void talk(const std::string& _text, const std::string& _anim) override;
  void stop_talk() override;
};

}  // namespace game
