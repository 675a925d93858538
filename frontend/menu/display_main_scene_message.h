#pragma once
// Shows a notice once per device: the preference under `message_name` remembers it.
#include <string>

#include "platform/core/component.h"

namespace game {

class display_main_scene_message : public platform::Component {
  MURKMOOR_COMPONENT(display_main_scene_message, platform::Component)

 public:
  static void describe(platform::ClassBuilder<display_main_scene_message>& c);

  std::string message_name;
  platform::Ref<platform::Object> target;

  void scene_start() override;
};

}  // namespace game
