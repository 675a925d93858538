#pragma once
// Vigo's fridge: the use verb opens its door; once the player has said what he
// sees inside, he reaches in and takes the walnut pie, and the door closes.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Int_fridge : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Int_fridge, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_fridge>& c);

  platform::Ref<platform::Object> door;  // the open door
  platform::ClipRef sfx_open;
  platform::ClipRef sfx_close;

  Int_fridge();

  void scene_start() override;
  void complete_use_action() override;
  void continue_script() override;

 private:
  hotspot_step_script grab_{*this};
  step_table steps_;
};

}  // namespace game
