#pragma once
// The market wagon: pushed aside, it reveals the entrance to the sewers, also
// in every later visit ("marketwagonpush").
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_wagon : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_wagon, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_wagon>& c);

  platform::Ref<platform::Animator> wagon_anim;  // "go", "done"
  platform::Ref<platform::Object> sewer_entrance;
  std::string event_push = "marketwagonpush";

  void scene_start() override;
  void complete_use_action() override;

  void check_wagonpush();
  void disable_wagon();
  void push_anim();
};

}  // namespace game
