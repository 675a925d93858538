#pragma once
// An animation relay: clips call its operations to set a character's walking
// speed.
#include "platform/core/component.h"

namespace game {

class Game_Character;

class animation_prevent_walking : public platform::Component {
  MURKMOOR_COMPONENT(animation_prevent_walking, platform::Component)

 public:
  static void describe(platform::ClassBuilder<animation_prevent_walking>& c);

  static constexpr float walking_speed = 8;
  static constexpr float running_speed = 24;
  // A crawl, not a stop: a walk under way goes on.
  static constexpr float crawl_speed = 0.01f;

  platform::Ref<Game_Character> g_character;
  void set_walking_speed() { set_movement_speed(walking_speed); }
  void set_running_speed() { set_movement_speed(running_speed); }
  void cant_walk() { set_movement_speed(crawl_speed); }
  void set_movement_speed(float _f);
};

}  // namespace game
