#pragma once
// The demon chest: three keys open it, the screen fades through magenta, act 2
// begins and the game moves on to the mayor's house. With fewer keys the tap
// does nothing at all.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_chest : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_chest, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_chest>& c);

  static constexpr int kKeys = 3;
  static constexpr float kSceneChangeAfter = 4;

  platform::Ref<platform::Object> chest_open;
  platform::ClipRef sfx_open;  // not played by the opening; the open chest may carry one

  void scene_start() override;
  void use_with_item_selected() override;
  void complete_use_item_action() override;
  void end_scene();
};

}  // namespace game
