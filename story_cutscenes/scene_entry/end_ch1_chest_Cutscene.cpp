/*
 * Runs a table of ten steps once "act2" is recorded, in which spoken lines alternate with timed
 * pauses, camera moves and animations. scene_start loads the music that step 5 plays, and
 * check_script runs each step by number. Step 1 replaces the player's body with a separate figure,
 * which stays in use for the rest of the scene.
 */
#include "story_cutscenes/scene_entry/end_ch1_chest_Cutscene.h"

#include <string>

#include "engine/camera/camera_movement.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

namespace {

Game_Character* player() {
  return root::state().player_script.get();
}

// Gives the keys from first to last, both included: lines(3, 4) gives "endch1_3" and "endch1_4".
std::vector<std::string> lines(int first, int last) {
  return series("endch1_", first, last);
}

}  // namespace

void end_ch1_chest_Cutscene::describe(platform::ClassBuilder<end_ch1_chest_Cutscene>& c) {
  using E = end_ch1_chest_Cutscene;
  c.field("movie_actors_enabler", &E::movie_actors_enabler)
      .field("vigo_char", &E::vigo_char)
      .field("domingo_char", &E::domingo_char)
      .field("fake_cid_anim", &E::fake_cid_anim);
}

void end_ch1_chest_Cutscene::on_create() {
  table_ = step_table({
      {1,
       [this] {
         for (auto& o : movie_actors_enabler)
           if (o) o->set_active(true);
         if (Game_Character* p = player()) {
           // The player's own body is hidden before `body` is pointed at the figure, so the call
           // cannot act on the figure.
           p->hide_body();
           p->copy_direction(step1.get());
           p->layered_animation = false;
           // From here on triggers sent to the player's body, such as "happy" in step 2, reach the
           // figure.
           p->body = fake_cid_anim;
         }
         if (camera_movement* camera = root::state().main_camera_script.get()) {
           camera->set_target(cam_closeup.get(), false);
           camera->instant_movement();
           camera->instant_zoom();
         }
         if (Game_Character* v = vigo_char.get()) v->copy_direction(step1.get());
         speak(*this, lines(1, 2));
       },
       step_wait::lines},
      {2,
       [] {
         if (Game_Character* p = player())
           if (p->body) p->body->set_trigger("happy");
       },
       step_wait::timer, 1},
      {3, [this] { speak(*this, lines(3, 4)); }, step_wait::lines},
      {4,
       [this] {
         // Unlike step 1, no instant calls follow, so the camera is not forced to the new view at
         // once; the step gives it a second.
         if (camera_movement* camera = root::state().main_camera_script.get())
           camera->set_target(cam_scene.get(), false);
         if (Game_Character* p = player()) p->copy_direction(step2.get());
       },
       step_wait::timer, 1},
      {5,
       [this] {
         // If the clip was not loaded, the music already playing goes on.
         if (vigo_theme) music_manager::play_music(vigo_theme, true);
         // "endch1_13" is not spoken.
         std::vector<std::string> keys = lines(5, 12);
         // The 5 keys from 14 to 18 join the 8 from 5 to 12, so all 13 are spoken in one go and
         // the step waits once.
         for (const std::string& k : lines(14, 18)) keys.push_back(k);
         speak(*this, keys);
       },
       step_wait::lines},
      {6,
       [this] {
         // Vigo's walk is not waited for. After half a second step 7 turns the camera back to the
         // close-up.
         if (Game_Character* v = vigo_char.get()) v->walk_to(step3.get(), false);
       },
       step_wait::timer, 0.5f},
      {7,
       [this] {
         if (camera_movement* camera = root::state().main_camera_script.get())
           camera->set_target(cam_closeup.get(), false);
         speak(*this, lines(19, 19));
       },
       step_wait::lines},
      {8, {}, step_wait::timer, 1},
      {9, [this] { speak(*this, lines(20, 22)); }, step_wait::lines},
      {10,
       [] {
         // The fade is set before the scene change so that the change can use it.
         root::set_screen_fade(1, 0.2f, 0.2f);
         root::change_scene("town_front_tabern", true, true);
       },
       step_wait::external},
  });
}

void end_ch1_chest_Cutscene::scene_start() {
  if (!root::get_event("act2")) return;
  // Loaded before the base class starts the sequence, so the clip is ready by step 5.
  vigo_theme = music_manager::load_clip("music_basement");
  cutscene_director::scene_start();
}

void end_ch1_chest_Cutscene::check_script(int step) {
  table_.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(end_ch1_chest_Cutscene)

}  // namespace game
