#pragma once
// The chapter's end in the town square, for a scene that creates it: the
// Romeros talk while the ground shakes three times, and the player walks out
// with the camera left behind. A plain step script, run when it is created.
#include "engine/cutscenes/Idirectable.h"
#include "platform/core/component.h"
#include "scene_objects/kit/hotspot_step_script.h"

namespace game {

class ch2_end_square : public platform::Component, public Idirectable {
  MURKMOOR_COMPONENT(ch2_end_square, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_square>& c);

  platform::Ref<platform::Object> step_exit;

  void scene_start() override;
  void continue_script() override;
  void set_timer(float t);
  int step() const { return script_.next_step(); }

 private:
  hotspot_step_script script_{*this};
};

}  // namespace game
