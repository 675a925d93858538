#pragma once
// The options menu's volume slider of the music channel, and the base of the
// other channels' sliders. Dragging moves the bar's horizontal scale between 0
// and 1 with the pointer and hands the value to the channel, which applies and
// stores it at once.
#include "platform/core/component.h"

namespace game {

// The music channel's slider; the base of the other three.
class change_music_volume : public platform::Component {
  MURKMOOR_COMPONENT(change_music_volume, platform::Component)

 public:
  static void describe(platform::ClassBuilder<change_music_volume>& c);

  float volumen = 1;
  bool isDown = false;
  platform::Ref<platform::Object> bar;  // its position is the slider's zero point
  float ancho = 0;                      // the bar's full width in world units
  float pos_mouse = 0;

  // Reads the channel's stored volume into `volumen`.
  virtual void get_volume();
  // Hands `volumen` to the channel.
  virtual void set_volume();

  void scene_start() override;
  void pointer_down() override { isDown = true; }
  void pointer_up() override { isDown = false; }
  void frame_update() override;
};

}  // namespace game
