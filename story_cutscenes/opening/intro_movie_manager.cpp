/*
 * Plays the intro on two clocks. scene_start queues the whole timeline at once as delayed calls by
 * name, and these drive pictures, camera and credits at fixed moments. The narration is only
 * started by the timeline; after that each line's length sets the countdown that frame_update runs
 * down to the next one. voice_pointer and credit_pointer only move forward, and the timeline, the
 * key and the button all finish through end_movie.
 */
#include "story_cutscenes/opening/intro_movie_manager.h"

#include <utility>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/root/root.h"
#include "engine/root/root_scene_changes.h"
#include "engine/sound/music_manager.h"
#include "platform/input/input.h"
#include "platform/run.h"
#include "platform/ui/ui_text.h"

namespace game {

namespace {

// The timeline, in seconds from the scene start, in the order it is scheduled.
const std::vector<std::pair<const char*, float>>& timeline() {
  // Delays share one origin and do not add up: step2 at 5 comes two seconds after step1 at 3. The
  // thirteen next_credit calls match credits 0 to 12, so a credit added to the list needs an entry
  // here too.
  static const std::vector<std::pair<const char*, float>> calls = {
      {"start_music", 5},   {"next_voice", 8},    {"step1", 3},         {"step2", 5},
      {"step3", 8},         {"step4", 19},        {"step5", 30},        {"step6", 42},
      {"step7", 52},        {"step8", 61},        {"step9", 71},        {"step10", 90},
      {"next_credit", 104}, {"next_credit", 108}, {"next_credit", 112}, {"next_credit", 117},
      {"next_credit", 122}, {"next_credit", 126}, {"next_credit", 129}, {"next_credit", 135},
      {"next_credit", 138}, {"next_credit", 141}, {"next_credit", 145}, {"next_credit", 148},
      {"next_credit", 152}, {"end_movie", 162},
  };
  return calls;
}

// An index outside the list and an empty reference both give null, so callers need a single check.
// The negative test comes before the cast, which would turn -1 into a huge index.
template <class T>
T* at(const std::vector<platform::Ref<T>>& list, int n) {
  return n >= 0 && n < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n)].get()
                                                     : nullptr;
}

}  // namespace

void intro_movie_manager::describe(platform::ClassBuilder<intro_movie_manager>& c) {
  // Each name used in timeline() has an op here with the same spelling; rename one and the other
  // must follow.
  c.field("vitros", &intro_movie_manager::vitros)
      .field("credits", &intro_movie_manager::credits)
      .field("camera_pos", &intro_movie_manager::camera_pos)
      .field("camara", &intro_movie_manager::camara)
      .field("voice_pointer", &intro_movie_manager::voice_pointer)
      .field("credit_pointer", &intro_movie_manager::credit_pointer)
      .field("time_next_voice_auto", &intro_movie_manager::time_next_voice_auto)
      .field("narrator_id_txt", &intro_movie_manager::narrator_id_txt)
      .field("txt_subtitles", &intro_movie_manager::txt_subtitles)
      .field("end_called", &intro_movie_manager::end_called)
      .op("end_movie", &intro_movie_manager::end_movie)
      .op("next_voice", &intro_movie_manager::next_voice)
      .op("set_narrator_subtitles", &intro_movie_manager::set_narrator_subtitles)
      .op("clear_subtitles", &intro_movie_manager::clear_subtitles)
      .op("next_credit", &intro_movie_manager::next_credit)
      .op("disable_castle", &intro_movie_manager::disable_castle)
      .op("start_music", &intro_movie_manager::start_music)
      .op("step1", &intro_movie_manager::step1)
      .op("step2", &intro_movie_manager::step2)
      .op("step3", &intro_movie_manager::step3)
      .op("step4", &intro_movie_manager::step4)
      .op("step5", &intro_movie_manager::step5)
      .op("step6", &intro_movie_manager::step6)
      .op("step7", &intro_movie_manager::step7)
      .op("step8", &intro_movie_manager::step8)
      .op("step9", &intro_movie_manager::step9)
      .op("step10", &intro_movie_manager::step10);
}

void intro_movie_manager::scene_start() {
  for (const auto& [operation, delay] : timeline()) invoke(operation, delay);
}

void intro_movie_manager::frame_update() {
  // Returning here keeps a new narrator line from starting in the frame that ends the movie.
  if (run().input().key_pressed("escape")) {
    end_movie();
    return;
  }
  // Zero or less means that no line is due. That holds before the first next_voice call, and again
  // after the last line, when next_voice returns without setting a new countdown.
  if (time_next_voice_auto > 0) {
    time_next_voice_auto -= run().delta_time();
    if (time_next_voice_auto <= 0) next_voice();
  }
}

void intro_movie_manager::end_movie() {
  // Several callers can get here, for instance the key and later the timeline's call at 162. The
  // flag is set before anything else so that the scene change is asked for once.
  if (end_called) return;
  end_called = true;
  music_manager::stop_music();
  root_scene_changes::set_screen_fade(1, 0.2f, 0.02f);
  root::change_scene("cid_bedroom", false, true);
}

void intro_movie_manager::next_voice() {
  ++voice_pointer;
  if (voice_pointer > kNarratorLines) {
    clear_subtitles();
    return;
  }
  // Played straight, not as a spoken line: cat mode leaves the narration alone.
  float length = music_manager::play_voice(narrator_id_txt + std::to_string(voice_pointer), {});
  // Half a second of silence follows each line: a clip of 4 seconds brings the next one after 4.5.
  // The addition also keeps the countdown above zero for a length of 0, so the chain does not
  // break.
  time_next_voice_auto = length + 0.5f;
  set_narrator_subtitles(voice_pointer);
}

void intro_movie_manager::set_narrator_subtitles(int id) {
  if (!root::state().subtitles_on) return;
  if (platform::UiText* text = txt_subtitles.get())
    text->set_text(root::get_localized_text(narrator_id_txt + std::to_string(id)));
}

void intro_movie_manager::clear_subtitles() {
  if (platform::UiText* text = txt_subtitles.get()) text->set_text("");
}

// Shows the credit at the pointer and hides the one before it. The first call has no earlier
// credit and hides the castle picture instead: pointer 0 shows credit 0 and hides picture 8,
// pointer 1 shows credit 1 and hides credit 0. The last credit stays up until the movie ends.
void intro_movie_manager::next_credit() {
  if (platform::Object* credit = at(credits, credit_pointer)) credit->set_active(true);
  if (credit_pointer < 1) {
    disable_castle();
  } else if (platform::Object* previous = at(credits, credit_pointer - 1)) {
    previous->set_active(false);
  }
  ++credit_pointer;
}

void intro_movie_manager::disable_castle() {
  if (platform::Object* castle = at(vitros, 8)) castle->set_active(false);
}

void intro_movie_manager::start_music() {
  root_scene_changes::play_music("music_intro", false);
}

// Only switches on: pictures shown earlier stay active, and number 8 alone is switched off, by
// disable_castle.
void intro_movie_manager::show_picture(int n) {
  if (platform::Object* picture = at(vitros, n)) picture->set_active(true);
}

void intro_movie_manager::camera_to(int n) {
  camera_movement* camera = camara.get();
  camera_position* marker = at(camera_pos, n);
  if (camera && marker) camera->set_target(marker, false);
}

void intro_movie_manager::step1() {
  show_picture(0);
}
void intro_movie_manager::step2() {
  camera_to(0);
}
// From here to step9, step n uses n - 2 for both picture and framing: step3 takes 1, step9 takes
// 7.
void intro_movie_manager::step3() {
  camera_to(1);
  // The zoom stays where it is: marker 1's zoom is not used.
  if (camera_movement* camera = camara.get()) camera->freze_zoom();
  show_picture(1);
}
void intro_movie_manager::step4() {
  show_picture(2);
  camera_to(2);
}
void intro_movie_manager::step5() {
  show_picture(3);
  camera_to(3);
}
void intro_movie_manager::step6() {
  show_picture(4);
  camera_to(4);
}
void intro_movie_manager::step7() {
  show_picture(5);
  camera_to(5);
}
void intro_movie_manager::step8() {
  show_picture(6);
  camera_to(6);
}
void intro_movie_manager::step9() {
  show_picture(7);
  camera_to(7);
}
// Breaks the n - 2 pattern for the camera: the framings stop at 7, so picture 8 appears in the
// framing step9 set.
void intro_movie_manager::step10() {
  show_picture(8);
  camera_to(7);
}

void btn_end_intro_movie::describe(platform::ClassBuilder<btn_end_intro_movie>& c) {
  c.field("script", &btn_end_intro_movie::script);
}

void btn_end_intro_movie::pointer_click() {
  if (intro_movie_manager* movie = script.get()) movie->end_movie();
}

MURKMOOR_REGISTER_COMPONENT(intro_movie_manager)
MURKMOOR_REGISTER_COMPONENT(btn_end_intro_movie)

}  // namespace game
