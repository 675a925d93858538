#pragma once
// Rewrites a hotspot's name, use label, look lines and refusal lines the first
// time the pointer enters it after a story event is recorded (once per visit).
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game {

class Interactable_object;

class Change_Int_description_on_event : public platform::Component {
  MURKMOOR_COMPONENT(Change_Int_description_on_event, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Change_Int_description_on_event>& c);

  bool apply_changes = false;  // the change was made
  platform::Ref<Interactable_object> target_script;
  std::string event_name;
  std::string display_name = "none";  // "none" keeps the hotspot's
  std::string text_use = "none";
  std::vector<std::string> look_dialog;  // empty keeps the hotspot's
  std::vector<std::string> cant_use_dialog;

  void scene_start() override;
  void pointer_enter() override;
};

}  // namespace game
