#pragma once
// The chapter's end in the castle hall: the Romeros part from the player and
// leave one after the other, the trap sounds, and the player goes up to his
// bedroom. The hall lets the scene music choose again from here. A plain step
// script, run when it is created.
#include "engine/cutscenes/Idirectable.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "scene_objects/kit/hotspot_step_script.h"

namespace game {

class Game_Character;
class NodeGrid;
class camera_position;

class ch2_end_hall : public platform::Component, public Idirectable {
  MURKMOOR_COMPONENT(ch2_end_hall, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_hall>& c);

  platform::Ref<platform::Object> step_exit;
  platform::Ref<platform::Object> step1;
  platform::Ref<platform::Object> step_midwalk;
  platform::Ref<Game_Character> f, m, w;  // Foxy, the mongoose, the walrus
  platform::Ref<camera_position> cam_prop;
  platform::Ref<NodeGrid> pathfinder;
  platform::ClipRef sfx_trap;

  void scene_start() override;
  void continue_script() override;
  void set_timer(float t);
  void delay_setcam();
  void romeros_exit();
  void fexit();
  void mexit();
  void wexit();
  int step() const { return script_.next_step(); }

 private:
  hotspot_step_script script_{*this};
};

}  // namespace game
