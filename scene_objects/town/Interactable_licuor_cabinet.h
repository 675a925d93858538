#pragma once
// The mayor's liquor cabinet: opened by the use verb, the player comments, then
// takes the bottle in a short scripted grab.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_licuor_cabinet : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_licuor_cabinet, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_licuor_cabinet>& c);

  static constexpr float kLinesAfter = 0.5f;
  static constexpr float kAnimateAfter = 0.1f;
  static constexpr float kTakeAfter = 0.5f;
  static constexpr float kReleaseAfter = 0.5f;

  platform::ClipRef sfx_open;
  platform::Ref<platform::Object> whiskey_fake;  // the bottle shown in the cabinet

  void scene_start() override;
  void complete_use_action() override;
  void continue_script() override;

  void check_bottle_display();
  void diag_end();
  void end_movie();
  void release_controls();
};

}  // namespace game
