#pragma once
// The chapter's end at the castle front: the player walks past, and two
// seconds later the game moves on into the hall. Not a director: it only holds
// input.
#include "platform/core/component.h"

namespace game {

class ch2_end_front_castle : public platform::Component {
  MURKMOOR_COMPONENT(ch2_end_front_castle, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_front_castle>& c);

  platform::Ref<platform::Object> step_exit;
  platform::Ref<platform::Object> step_start;

  void scene_start() override;
  void walk();
  void change_screen();
};

}  // namespace game
