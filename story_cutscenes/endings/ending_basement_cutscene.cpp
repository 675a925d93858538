/*
 * Runs the ending as two stages joined by credits_unlocked. A step table built in the constructor
 * drives the camera and the laugh on timers; its step 6 sets the flag, and from then on
 * frame_update moves the text each frame until it reaches credits_final_position, counts
 * cd_goto_main down and changes the scene. scene_start fills and measures the text before
 * play_cutscene, because that end position comes from the text's height.
 */
#include "story_cutscenes/endings/ending_basement_cutscene.h"

#include <array>
#include <string_view>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/display/resolution_manager.h"
#include "engine/math/motion.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "story_cutscenes/endings/credits_people.h"

namespace game {

namespace {

using credits_people::kSections;
using credits_people::kTranslator;
using credits_people::kVoiceRoles;

camera_movement* camera() {
  return root::state().main_camera_script.get();
}

void zoom(float size) {
  if (camera_movement* cam = camera()) {
    cam->target_zoom = size;
    cam->instant_zoom();
  }
}

}  // namespace

void ending_basement_cutscene::describe(platform::ClassBuilder<ending_basement_cutscene>& c) {
  using E = ending_basement_cutscene;
  c.field("dan", &E::dan)
      .field("cam_start", &E::cam_start)
      .field("cam_pan", &E::cam_pan)
      .field("credits_txt", &E::credits_txt)
      .field("speed_credits", &E::speed_credits)
      .field("cd_goto_main", &E::cd_goto_main);
}

ending_basement_cutscene::ending_basement_cutscene() {
  EVENT_NAME = "none";
  // The timers put step 6 at 6 + 1 + 1 + 1 + 2 = 11 s after step 1.
  steps_ = step_table({
      {1,
       [this] {
         if (camera_movement* cam = camera()) cam->set_target(cam_pan.get(), false);
       },
       step_wait::timer, 6},
      {2,
       [this] {
         if (camera_movement* cam = camera()) cam->can_move = false;
         // Played as a clip, never as a line: cat mode leaves it alone.
         music_manager::play_voice("evil_laugth", object().position());
       },
       step_wait::timer, 1},
      {3, [] { zoom(4.5f); }, step_wait::timer, 1},
      {4, [] { zoom(4); }, step_wait::timer, 1},
      {5, [] { zoom(3); }, step_wait::timer, 2},
      {6, [this] { credits_unlocked = true; }, step_wait::external},  // the credits take over
  });
}

std::string ending_basement_cutscene::loc(const std::string& key) {
  return root::get_localized_text(key);
}

// The person comes first in the arguments but last in the line: with the role dan_teapot, the text
// of dan_teapot is followed by the separator, the person's text and a line break.
std::string ending_basement_cutscene::voice_actor_line(const std::string& actor_real_name,
                                                       const std::string& roll) {
  return loc(roll) + separator_voice_actors + loc(actor_real_name) + "\n";
}

std::string ending_basement_cutscene::credits_text() {
  std::string text;
  for (const credits_people::Section& s : kSections) {
    text += loc(std::string(s.heading)) + "\n\n" + loc(std::string(s.persons[0]));
    // A section with one person has an empty second key, which must neither be looked up nor add a
    // line.
    if (!s.persons[1].empty()) text += "\n" + loc(std::string(s.persons[1]));
    text += "\n\n";
  }
  text += loc("voice_acting") + "\n\n";
  for (const credits_people::VoiceRole& v : kVoiceRoles)
    text += voice_actor_line(std::string(v.person), std::string(v.role));
  text += "\n\n";
  text += loc("spanish_trans") + "\n\n" + loc(std::string(kTranslator)) + "\n\n";
  // Ten line breaks on top of the two above leave eleven blank lines before the closing text.
  for (int i = 0; i < 5; ++i) text += "\n\n";
  text += loc("end");
  return text;
}

void ending_basement_cutscene::create_credits_text() {
  platform::UiText* box = credits_txt.get();
  if (!box) {
    run().log().error("basement ending on " + object().path() + " has no credits text");
    return;
  }
  // The preferred height depends on the text, so the text is set first. With a camera height of
  // 1000 and a text height of 5000 the end is at y 6000, which takes 60 s from y 0 at 100 units
  // per second.
  box->set_text(credits_text());
  textbox_size = {box->width(), box->height()};
  credits_final_position = resolution_manager::camera_height() + box->preferred_height();
  box->set_size(textbox_size.x * 5, credits_final_position);
}

void ending_basement_cutscene::test_credits_only() {
  // Step 6 is the one that unlocks the credits; scene_start calls this before play_cutscene so
  // that the index is already in place.
  if (root::Debug_game()) step_indx = 6;
}

void ending_basement_cutscene::scene_start() {
  if (platform::Animator* d = dan.get()) d->set_trigger("sleep");
  create_credits_text();
  test_credits_only();
  play_cutscene();
}

void ending_basement_cutscene::check_script(int step) {
  steps_.run_director(*this, step);
}

void ending_basement_cutscene::frame_update() {
  cutscene_director::frame_update();
  if (left_) return;
  // Zero lets the check below pass in this same frame, whether or not the credits are unlocked.
  if (run().input().key_pressed("escape")) cd_goto_main = 0;
  if (credits_unlocked) {
    if (platform::UiText* box = credits_txt.get()) {
      platform::Object& text = box->object();
      const platform::Vec3 at = text.local_position();
      // Lands exactly on the end position, so the wait there starts.
      const platform::Vec3 next = motion::move_towards(
          platform::Vec3{at.x, at.y, 0}, platform::Vec3{at.x, credits_final_position, 0},
          speed_credits * run().delta_time());
      text.set_local_position(next);
      if (next.y == credits_final_position) cd_goto_main -= run().delta_time();
    }
  }
  if (cd_goto_main > 0) return;
  // Set before the scene change, so a further frame returns early and cannot ask for the change
  // again.
  left_ = true;
  root::change_scene("arcade_ending", true, true);
  object().remove_component(this);
}

MURKMOOR_REGISTER_COMPONENT(ending_basement_cutscene)

}  // namespace game
