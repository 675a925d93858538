#pragma once
// A switch: the use verb turns its object on and off; its event marks that the
// switch stands away from where the scene starts it.
#include <string>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_on_off_with_sound : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_on_off_with_sound, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_on_off_with_sound>& c);

  std::string on_off_event = "none";
  bool start_off = true;
  platform::Ref<platform::Object> obj_on_off;  // carries the sound, when there is one
  bool is_active = false;

  void scene_start() override;
  void complete_use_action() override;
  void complete_use_item_action() override;
  void grab_item() override {}
  // The use label from the current state.
  void check_command_text_use();

 private:
  void apply_state();
};

}  // namespace game
