/*
 * Plays a long bedroom scene as a table of numbered steps, each pairing an action with what has to
 * happen before the next one. scene_start sets the script to step 0 and calls continue_script,
 * which is entered again for the later steps, by timer among other ways. The position in the
 * script lives in script_, and some steps depend on earlier ones: the music saved before the
 * credits is put back after them, and Dan is activated before the player turns to him.
 */
#include "story_cutscenes/chapter_end/ch2_end_bedroom.h"

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "scene_objects/kit/line_series.h"
#include "scene_objects/kit/step_table.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

// set_timer asks for "continue_script" by name, so the name registered here and the string there
// have to stay the same.
void ch2_end_bedroom::describe(platform::ClassBuilder<ch2_end_bedroom>& c) {
  using B = ch2_end_bedroom;
  c.order(20)
      .field("step", &B::step)
      .field("clouds", &B::clouds)
      .field("portal_romeros_anim", &B::portal_romeros_anim)
      .field("portal_vigo", &B::portal_vigo)
      .field("thunder_anim", &B::thunder_anim)
      .field("portal_sound_source_anim", &B::portal_sound_source_anim)
      .field("cam1", &B::cam1)
      .field("cam_window", &B::cam_window)
      .field("cam_door", &B::cam_door)
      .field("dan", &B::dan)
      .field("credits", &B::credits)
      .field("sfx_rom_portal_closes", &B::sfx_rom_portal_closes)
      .field("sfx_vigo_portal_open", &B::sfx_vigo_portal_open)
      .op("continue_script", &B::continue_script)
      .op("set_timer", &B::set_timer);
}

// Gives null for an index outside the list as well as for an empty slot, so a scene with too few
// points doesn't cause a read past the end. With seven entries, 0 to 6 are valid.
platform::Object* ch2_end_bedroom::point(int n) const {
  if (n < 0 || n >= static_cast<int>(step.size())) return nullptr;
  return step[static_cast<std::size_t>(n)].get();
}

void ch2_end_bedroom::start_clouds() {
  for (std::size_t i = 0; i < clouds.size(); ++i) {
    platform::SpriteRenderer* cloud = clouds[i].get();
    if (!cloud) continue;
    // Speeds go by position: with the nine default speeds, cloud 8 is the last to move and cloud 9
    // gets the warning. An empty slot is skipped but still uses up its speed, so the clouds after
    // it keep theirs.
    if (i >= cloud_speeds.size()) {
      // Only so many speeds: the clouds past them stand still.
      run().log().warning("ch2_end_bedroom on " + object().path() + ": cloud " + std::to_string(i) +
                          " has no speed of its own and stands still");
      continue;
    }
    // The cast comes before the division because 20 / 200 in integers would be 0. As floats, 20
    // gives 0.1 and -5 gives -0.025, the sign reversing the scroll.
    cloud->set_float("_speed", static_cast<float>(cloud_speeds[i]) / 200.0f);
  }
}

void ch2_end_bedroom::scene_start() {
  music_credits = music_manager::load_clip("music_intro");
  start_clouds();
  // The script has to be started before the call below, which reads the next step from it.
  script_.start(0);
  continue_script();
}

void ch2_end_bedroom::set_timer(float t) {
  invoke("continue_script", t);
}

// The table is built anew on each call. Its lambdas capture locals by reference, which holds
// because the steps run before this function returns.
void ch2_end_bedroom::continue_script() {
  Game_Character* cid = root::state().player_script.get();
  auto face = [&](int n) {
    if (cid) cid->copy_direction(point(n));
  };
  auto walk = [&](int n) {
    if (!cid) return;
    // The walks in this table are all waited on by arrival, so the player is made the director's
    // target before he sets off.
    cid->set_as_director_target();
    cid->walk_to(point(n), false);
  };
  auto camera = [](camera_position* to) {
    if (camera_movement* cam = root::state().main_camera_script.get()) cam->set_target(to, false);
  };
  auto trigger = [](platform::Animator* a) {
    if (a) a->set_trigger("go");
  };
  auto say = [](std::vector<std::string> keys) { chapter_end::say(keys); };
  using W = step_wait;
  const step_table steps({
      {0, [&] { walk(1); }, W::arrival},
      {1,
       [&] {
         face(1);
         say({"cid_bed_vigo_1"});
       },
       W::lines},
      {2,
       [&] {
         face(2);
         say({"cid_bed_vigo_2"});
       },
       W::lines},
      {3, {}, W::timer, 0.5f},
      {4,
       [&] {
         face(1);
         // Both ends of a series are spoken: 3 and 6 stand for keys 3 to 6, just as 9 to 15
         // further down is followed by 16.
         say(line_series("cid_bed_vigo_", 3, 6));
       },
       W::lines},
      {5,
       [&] {
         trigger(portal_romeros_anim.get());
         trigger(portal_sound_source_anim.get());
         music_manager::play_sound(sfx_rom_portal_closes);
       },
       W::external},
      {6, [&] { say({"cid_bed_vigo_8"}); }, W::lines},
      {7, {}, W::timer, 0.5f},
      {8, [&] { say(line_series("cid_bed_vigo_", 9, 15)); }, W::lines},
      {9,
       [&] {
         trigger(portal_vigo.get());
         music_manager::play_sound(sfx_vigo_portal_open);
       },
       W::external},
      {10, {}, W::timer, 0.5f},
      {11, [&] { walk(3); }, W::arrival},
      {12, [&] { face(3); }, W::timer, 0.5f},
      {13, [&] { say({"cid_bed_vigo_16"}); }, W::lines},
      {14, [&] { face(4); }, W::timer, 0.5f},
      {15, [&] { say({"cid_bed_vigo_17"}); }, W::lines},
      {16,
       [&] {
         camera(cam_window.get());
         walk(5);
       },
       W::arrival},
      {17, [&] { face(5); }, W::timer, 0.5f},
      {18, [&] { say({"cid_bed_vigo_18"}); }, W::lines},
      {19, [&] { walk(6); }, W::arrival},
      {20, [&] { face(6); }, W::timer, 0.5f},
      {21, [&] { say(line_series("cid_bed_vigo_", 19, 21)); }, W::lines},
      {22, [&] { walk(5); }, W::arrival},
      {23, [&] { face(5); }, W::timer, 0.5f},
      {24, [&] { say(line_series("cid_bed_vigo_", 22, 24)); }, W::lines},
      {25, {}, W::timer, 0.5f},
      {26, [&] { say(line_series("cid_bed_vigo_", 25, 27)); }, W::lines},
      {27, {}, W::timer, 0.5f},
      {28,
       [&] {
         // Dan has to be active before the next step, where the player turns towards him.
         if (platform::Object* d = dan.get()) d->set_active(true);
         camera(cam_door.get());
       },
       W::timer, 0.5f},
      {29,
       [&] {
         if (cid) cid->look_at(dan.get());
         say({"cid_bed_vigo_28"});
       },
       W::lines},
      {30, [&] { trigger(thunder_anim.get()); }, W::timer, 3.5f},
      {31,
       [&] {
         root::state().prevent_music_change = false;
         // The current music is read before the credits music starts; read afterwards, it would be
         // the credits clip, and step 32 would have nothing to go back to.
         music_vigo = music_manager::Current_music();
         run().log().info("ch2_end_bedroom: the music before the credits is '" +
                          std::string(music_vigo ? music_vigo->name : "none") + "'");
         music_manager::play_music(music_credits, true);
         if (platform::Object* c = credits.get()) c->set_active(true);
       },
       W::external},
      {32,
       [&] {
         music_manager::play_music(music_vigo, true);
         if (cid) {
           cid->look_at(dan.get());
           // The last walk, in step 22, went to point 5. He is put at point 3 at once, without
           // walking, before the credits object is switched off below.
           if (platform::Object* at = point(3)) cid->object().set_position(at->position());
         }
         if (platform::Object* c = credits.get()) c->set_active(false);
         say(line_series("cid_bed_vigo_", 29, 31));
       },
       W::lines},
      {33,
       [] {
         root::set_screen_fade();
         root::change_scene("part5_title", true, true);
       },
       W::external},
  });
  // A call after step 33 still takes a step from the script but runs no action, so a late timer or
  // animation event can't start the scene change again.
  if (script_.next_step() > last_step) {
    script_.take_step();
    return;
  }
  steps.run_plain(script_, *this);
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_bedroom)

}  // namespace game
