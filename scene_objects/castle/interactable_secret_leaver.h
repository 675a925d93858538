#pragma once
// The secret lever of the anvil trap: it drops the anvil on the player until
// the mechanism is broken; after that it readies the cable once.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"

namespace game {

class interactable_secret_leaver : public Interactable_object {
  MURKMOOR_COMPONENT(interactable_secret_leaver, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<interactable_secret_leaver>& c);

  static constexpr float kOnTheFloor = 1;
  static constexpr float kStandUp = 0.5f;

  platform::Ref<platform::Animator> heavy;  // the anvil
  platform::Ref<platform::Animator> cable;
  platform::Ref<platform::Animator> leaver;    // the lever itself
  platform::Ref<platform::Object> step_heavy;  // the player copies its rotation
  std::string secret_leaver = "secret_leaverbse";

  void scene_start() override;
  void complete_use_action() override;
  void end_use_action() override;

  void finish_anim();
  void stand_up();
  void base_end_use_action();
};

}  // namespace game
