#pragma once
// Bob Blackeye, the sailor demon in the square, who blows his horn now and
// then: first five seconds after the scene starts, then five to ten seconds
// after each play began. A talk while he plays waits for the end of it, with
// input blocked; while a conversation runs his timers stand still.
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class HoleNodeGrid;

class Interactable_bob : public Interactable_actor {
  MURKMOOR_COMPONENT(Interactable_bob, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_bob>& c);

  static constexpr float TIME_WAIT_TO_PLAY = 5.0f;

  platform::Ref<HoleNodeGrid> bobhole;  // where he stands: his child, so it moves with him
  platform::Ref<platform::Animator> body;
  float timer_wait_play = 5;
  float timer_play = 5;
  bool playing = false;

  void scene_start() override;
  void talk_action() override;
  void special_mouseenter_function() override;
  void frame_update() override;
};

}  // namespace game
