#pragma once
// The intro movie: a fixed timeline of named delayed calls that reveals the
// pictures, moves the camera from framing to framing, has the narrator speak
// with subtitles, rolls the opening credits and ends in the bedroom. The back
// key or the skip button ends it early. It neither blocks input nor runs as
// the current sequence.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace platform {
class UiText;
}

namespace game {

class camera_position;
class camera_movement;

class intro_movie_manager : public platform::Component {
  MURKMOOR_COMPONENT(intro_movie_manager, platform::Component)

 public:
  static void describe(platform::ClassBuilder<intro_movie_manager>& c);

  static constexpr int kNarratorLines = 16;

  std::vector<platform::Ref<platform::Object>> vitros;     // pictures 0 to 8
  std::vector<platform::Ref<platform::Object>> credits;    // credits 0 to 12
  std::vector<platform::Ref<camera_position>> camera_pos;  // framings 0 to 7
  platform::Ref<camera_movement> camara;
  int voice_pointer = 0;  // the narrator line last started; 17 once the narration is over
  int credit_pointer = 0;
  float time_next_voice_auto = 0;
  std::string narrator_id_txt = "intro_movie_narrator_";
  platform::Ref<platform::UiText> txt_subtitles;
  bool end_called = false;

  // Schedules the whole timeline.
  void scene_start() override;
  // The back key, then the narrator's countdown.
  void frame_update() override;

  void end_movie();
  void next_voice();
  void set_narrator_subtitles(int id);
  void clear_subtitles();
  void next_credit();
  void disable_castle();
  void start_music();
  void step1();
  void step2();
  void step3();
  void step4();
  void step5();
  void step6();
  void step7();
  void step8();
  void step9();
  void step10();

 private:
  void show_picture(int n);
  void camera_to(int n);
};

// The skip button of the intro movie.
class btn_end_intro_movie : public platform::Component {
  MURKMOOR_COMPONENT(btn_end_intro_movie, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_end_intro_movie>& c);

  platform::Ref<intro_movie_manager> script;

  void pointer_click() override;
};

}  // namespace game
