#pragma once
// The persistent full-screen fade overlay of faded scene changes: fades to its
// colour, holds black, has the next scene loaded, then fades back in. While it
// fades to black its collider swallows every tap.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace platform {
class SpriteRenderer;
class BoxCollider;
}  // namespace platform

namespace game {

class loading_object_bh;

// Class-wide settings of the next fades, at their defaults when the run starts.
struct screen_fade_bh_state {
  float time_to_change = 0;  // black hold still to run; only ever counts down
  float slow_start = 1;      // speed factor of the next fade back in
  float slow_end = 1;        // speed factor of the next fade to black
  bool level_rdy = true;     // false while a scene loads: the overlay then waits
};

class screen_fade_bh : public platform::Component {
  MURKMOOR_COMPONENT(screen_fade_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<screen_fade_bh>& c);
  static screen_fade_bh_state& state();

  platform::Ref<platform::Object> loading_text;
  platform::Ref<loading_object_bh> loading_text_script;
  bool fade = false;  // fading to black, or black
  platform::Ref<platform::Object> target;
  platform::Ref<platform::SpriteRenderer> sp_render;
  float speed_fade = 10;  // alpha per second at speed factor 1
  float _alpha = 0;
  float slow = 1;
  platform::Ref<platform::BoxCollider> coll;
  platform::Color col_fadein{0, 0, 0, 1};
  std::string _new_scene = "main_menu";

  // Starts the fade to black; the scene is loaded once it is black.
  void end_scene(const std::string& scene_name);
  // Starts the fade back in (nothing shows when the overlay is inactive).
  void start_scene(float slow_factor);
  // Follows this object from now on, and moves there at once.
  void seek_target(platform::Object* new_target);
  // The colour of the next fade, until that fade has cleared.
  void change_color(platform::Color colour);
  // On the touch build, shows or hides the loading text.
  void set_loading_text(bool v);

  void on_create() override;
  void frame_update() override;
};

}  // namespace game
