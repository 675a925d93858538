/*
 * Runs a table of four steps once "act2" is recorded: a line, the pull of the lever, a second line
 * and the change to the title card. The pull is shared between step 2, which starts Vigo's
 * animation, and leaver, which starts the lever's and sets the timer that moves the table on. What
 * later scenes need is stored in the root state before the scene changes.
 */
#include "story_cutscenes/scene_entry/cutscene_vigo_hall.h"

#include <string>

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void cutscene_vigo_hall::describe(platform::ClassBuilder<cutscene_vigo_hall>& c) {
  using V = cutscene_vigo_hall;
  c.field("movie_actors_enabler", &V::movie_actors_enabler)
      .field("vigo_anim", &V::vigo_anim)
      .field("leaver_anim", &V::leaver_anim)
      .field("vigo_char", &V::vigo_char)
      .op("leaver", &V::leaver);
}

void cutscene_vigo_hall::on_create() {
  table_ = step_table({
      {1,
       [this] {
         root::state().prevent_music_change = false;
         for (auto& o : movie_actors_enabler)
           if (o) o->set_active(true);
         if (Game_Character* v = vigo_char.get()) v->copy_direction(step1.get());
         if (camera_movement* camera = root::state().main_camera_script.get())
           camera->set_target(cam_closeup.get(), true);
         speak(*this, std::vector<std::string>{"cid_vigo_front_d2_2"});
       },
       step_wait::lines},
      {2,
       [this] {
         if (platform::Animator* v = vigo_anim.get()) v->set_trigger("grab");
         // The lever moves half a second after Vigo's animation is triggered. This step waits for
         // an outside signal, so without the call the scene would stop here.
         invoke("leaver", kLeverAfter);
       },
       step_wait::external},
      {3, [this] { speak(*this, std::vector<std::string>{"cid_vigo_front_d2_3"}); },
       step_wait::lines},
      {4,
       [] {
         root::add_event("city_fire_enabled");
         // Queues five keys, 1 to 5, to be spoken after the change, so it must be done before
         // change_scene.
         root::state().buffered_start_dialog = series("cid_trap_intro_", 1, 5);
         root::set_screen_fade(1.5f, 0.2f, 0.2f);
         root::change_scene("part3_title", true, true);
       },
       step_wait::external},
  });
}

void cutscene_vigo_hall::scene_start() {
  if (!root::get_event("act2")) return;
  cutscene_director::scene_start();
}

void cutscene_vigo_hall::check_script(int step) {
  table_.run_director(*this, step);
}

void cutscene_vigo_hall::end_cutscene() {
  root::state().current_cutscene_director = nullptr;
}

void cutscene_vigo_hall::leaver() {
  if (platform::Animator* lever = leaver_anim.get()) lever->set_trigger("go");
  // Kept outside the animator test, so the scene goes on to step 3 even when no lever is set.
  set_timer(TIMER_DEFAULT);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_vigo_hall)

}  // namespace game
