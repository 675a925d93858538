#pragma once
// The persistent loading text over the black overlay: its text shows only once
// the object has been enabled for `time_to_apear` seconds, so a quick load shows
// nothing.
#include "platform/core/component.h"

namespace platform {
class Canvas;
}

namespace game {

class loading_object_bh : public platform::Component {
  MURKMOOR_COMPONENT(loading_object_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<loading_object_bh>& c);

  platform::Ref<platform::Object> text_go;
  float time_to_apear = 2;
  float time_after_enable = 0;
  platform::Ref<platform::Canvas> canv_script;

  void on_create() override;
  void scene_start() override;
  void on_enabled() override;
  void on_disabled() override;
  void frame_update() override;
};

}  // namespace game
