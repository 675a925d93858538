#pragma once
// The last scene of chapter two, in the player's bedroom: the Romeros' portal
// closes behind them, Vigo's opens, the player moves between the window and
// the door while Vigo gloats, Dan turns up, thunder strikes, the credits
// interlude plays with its own music, and the game goes to the title card of
// the second interlude. Steps 5, 9 and 31 wait for the scene's animations. The
// clouds scroll, each at its own speed.
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/kit/hotspot_step_script.h"

namespace game {

class camera_position;

class ch2_end_bedroom : public platform::Component, public Idirectable {
  MURKMOOR_COMPONENT(ch2_end_bedroom, platform::Component)

 public:
  static void describe(platform::ClassBuilder<ch2_end_bedroom>& c);
  static constexpr int last_step = 33;

  std::vector<platform::Ref<platform::Object>> step;  // 1 to 6 are used
  std::vector<platform::Ref<platform::SpriteRenderer>> clouds;
  platform::Ref<platform::Animator> portal_romeros_anim;
  platform::Ref<platform::Animator> portal_vigo;
  platform::Ref<platform::Animator> thunder_anim;
  platform::Ref<platform::Animator> portal_sound_source_anim;
  platform::Ref<camera_position> cam1;  // not used
  platform::Ref<camera_position> cam_window;
  platform::Ref<camera_position> cam_door;
  platform::Ref<platform::Object> dan;
  platform::Ref<platform::Object> credits;
  platform::ClipRef sfx_rom_portal_closes;
  platform::ClipRef sfx_vigo_portal_open;
  std::vector<int> cloud_speeds = {20, 10, 5, 2, 1, -2, -5, -10, -20};
  platform::ClipRef music_credits;
  platform::ClipRef music_vigo;

  void scene_start() override;
  void continue_script() override;
  void set_timer(float t);
  int step_movie() const { return script_.next_step(); }

 private:
  platform::Object* point(int n) const;
  void start_clouds();
  hotspot_step_script script_{*this};
};

}  // namespace game
