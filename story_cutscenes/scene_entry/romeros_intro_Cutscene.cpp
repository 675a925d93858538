/*
 * Builds one table of numbered steps and plays it through the inherited director. Each entry pairs
 * an action with what ends it: a timer, a walker's arrival, the end of the spoken lines, or
 * something outside the table. check_script passes the current step number to that table, and the
 * actions move the characters, the camera and the sounds through small helpers. Only a character
 * made the director's target moves an arrival step on, so each such step has to name one before
 * its walk.
 */
#include "story_cutscenes/scene_entry/romeros_intro_Cutscene.h"

#include <initializer_list>
#include <string>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"
#include "scene_objects/kit/step_table.h"

namespace game {

namespace {

// Starts a walk without making the walker the director's target, so arriving does not move the
// script on. An unset character or destination makes it do nothing.
void plain_walk(Game_Character* who, platform::Object* where) {
  if (who && where) who->walk_to(where, false);
}

}  // namespace

// The op names are the strings romeros_exit hands to invoke, so a method renamed here has to be
// renamed there too. step1 to step3 and cam_closeup are inherited, which is why they are not
// listed.
void romeros_intro_Cutscene::describe(platform::ClassBuilder<romeros_intro_Cutscene>& c) {
  using D = romeros_intro_Cutscene;
  c.field("movie_actors_enabler", &D::movie_actors_enabler)
      .field("foxy_char", &D::foxy_char)
      .field("mang_char", &D::mang_char)
      .field("wal_char", &D::wal_char)
      .field("out_step1", &D::out_step1)
      .field("out_step2", &D::out_step2)
      .field("out_step3", &D::out_step3)
      .field("respawn_point", &D::respawn_point)
      .field("mid_mushroom_step", &D::mid_mushroom_step)
      .field("mushrom_step", &D::mushrom_step)
      .field("strand_down_step", &D::strand_down_step)
      .field("strand_rigth_step", &D::strand_rigth_step)
      .field("sfx_fishtank_break", &D::sfx_fishtank_break)
      .field("sfx_strike1", &D::sfx_strike1)
      .field("sfx_strike2", &D::sfx_strike2)
      .field("sfx_strike3", &D::sfx_strike3)
      .op("create_tremor", &D::create_tremor)
      .op("foxy_exit", &D::foxy_exit)
      .op("wal_exit", &D::wal_exit)
      .op("mangoose_exit", &D::mangoose_exit);
}

// Until "act1" is recorded the inherited start is not called.
void romeros_intro_Cutscene::scene_start() {
  if (root::get_event("act1")) cutscene_director::scene_start();
}

void romeros_intro_Cutscene::end_cutscene() {
  root::state().current_cutscene_director = nullptr;
}

// Assigns the strength instead of adding to it, so the strike of step 13 starts the shake afresh
// however much of step 12's is left.
void romeros_intro_Cutscene::create_tremor() {
  if (camera_movement* camera = root::state().main_camera_script.get()) {
    camera->tremor_decay_speed = 0.2f;
    camera->tremor_x = 0.2f;
  }
}

// Staggers the three by name and delay: the mongoose at once, the walrus at 0.5 s, Foxy at 1 s. It
// returns before the delayed walks begin, so a caller has to allow for them.
void romeros_intro_Cutscene::romeros_exit() {
  invoke("mangoose_exit", 0.0f);
  invoke("wal_exit", 0.5f);
  invoke("foxy_exit", 1.0f);
}

void romeros_intro_Cutscene::foxy_exit() {
  plain_walk(foxy_char.get(), out_step1.get());
}

void romeros_intro_Cutscene::wal_exit() {
  plain_walk(wal_char.get(), out_step2.get());
}

void romeros_intro_Cutscene::mangoose_exit() {
  plain_walk(mang_char.get(), out_step3.get());
}

void romeros_intro_Cutscene::enable_all_actors() {
  for (auto& o : movie_actors_enabler)
    if (platform::Object* p = o.get()) p->set_active(true);
}

// Looked up afresh on each call and possibly null, so callers test the result.
Game_Character* romeros_intro_Cutscene::cid() const {
  return root::state().player_script.get();
}

void romeros_intro_Cutscene::walk(platform::Object* where) {
  if (Game_Character* player = cid()) {
    player->set_as_director_target();
    player->walk_to(where, false);
  }
}

void romeros_intro_Cutscene::face(platform::Object* like) {
  if (Game_Character* player = cid()) player->copy_direction(like);
}

// lines({3, 4}) queues "rom_intro_3" and then "rom_intro_4". The inherited list is emptied first,
// so nothing queued earlier is spoken again.
void romeros_intro_Cutscene::lines(std::initializer_list<int> numbers) {
  list_talk.clear();
  for (int n : numbers)
    list_talk.emplace_back("rom_intro_" + std::to_string(n), "talk", true, Talk_item::time_deff);
  set_conversation(list_talk, true);
  list_talk.clear();
}

// Step 16, also the end of step 6: the companions walk to their places, and
// the mongoose's arrival goes on.
void romeros_intro_Cutscene::take_places() {
  // Foxy and the walrus are not waited for, and may still be walking when the next step begins.
  if (Game_Character* mongoose = mang_char.get()) mongoose->set_as_director_target();
  plain_walk(foxy_char.get(), step1.get());
  plain_walk(wal_char.get(), step2.get());
  plain_walk(mang_char.get(), step3.get());
}

// Built on the first call and kept; finding step 1 shows that it is there. The actions hold this
// object's pointer and read its references when they run, not when the table is made.
const step_table& romeros_intro_Cutscene::script() {
  using W = step_wait;
  if (steps_.find(1)) return steps_;
  steps_ = step_table({
      {1,
       [this] {
         Game_Character* player = cid();
         if (platform::Object* at = respawn_point.get(); player && at) {
           player->object().set_position(at->position());
           face(at);
         }
         if (player) player->play_animator("end_grab");
       },
       W::timer, 0.5f},
      {2, [this] { walk(mid_mushroom_step.get()); }, W::arrival},
      {3, [this] { lines({1}); }, W::lines},
      {4,
       [this] {
         walk(mushrom_step.get());
         if (camera_movement* camera = root::state().main_camera_script.get())
           camera->set_target(cam_closeup.get(), false);
       },
       W::arrival},
      {5, [this] { lines({2}); }, W::lines},
      {6,
       [this] {
         // The actors are switched on before the spear flag and the walks, so a companion in that
         // list is already active when he gets them.
         enable_all_actors();
         if (Game_Character* mongoose = mang_char.get())
           if (platform::Animator* body = mongoose->body.get())
             body->set_bool("animate_spear", false);
         take_places();
       },
       W::arrival},
      {7,
       [this] {
         face(mushrom_step.get());
         lines({3, 4, 5, 6});
       },
       W::lines},
      {8,
       [this] {
         if (Game_Character* foxy = foxy_char.get()) foxy->look_right();
         lines({7, 8});
       },
       W::lines},
      // Foxy leaves last, a second after the mongoose: his arrival goes on.
      {9,
       [this] {
         // Foxy is made the target now, though his walk only starts a second later.
         romeros_exit();
         if (Game_Character* foxy = foxy_char.get()) foxy->set_as_director_target();
       },
       W::external},
      {10,
       [this] {
         face(strand_rigth_step.get());
         lines({9, 10});
       },
       W::lines},
      {11, [this] { plain_walk(cid(), strand_down_step.get()); }, W::timer, 0.85f},
      {12,
       [this] {
         // Comes 0.85 s after Cid set off, whether or not he has arrived.
         create_tremor();
         music_manager::play_sound(sfx_strike1);
         lines({11, 12});
       },
       W::lines},
      {13,
       [this] {
         plain_walk(cid(), strand_rigth_step.get());
         create_tremor();
         music_manager::play_sound(sfx_strike2);
         music_manager::play_sound(sfx_fishtank_break);
       },
       W::timer, 1.2f},
      {14, [this] { lines({13}); }, W::lines},
      {15, [this] { plain_walk(cid(), mushrom_step.get()); }, W::timer, 0.5f},
      {16, [this] { take_places(); }, W::arrival},
      {17,
       [this] {
         face(mushrom_step.get());
         lines({14, 15, 16});
       },
       W::lines},
      {18, [this] { romeros_exit(); }, W::timer, 1.5f},
      {19,
       [this] {
         lines({17, 18, 19, 20, 21, 22});
       },
       W::lines},
      {20, [this] { plain_walk(cid(), out_step1.get()); }, W::timer, 1.5f},
      // The music goes on into the hall; Domingo's scene there lets it go.
      {21,
       [] {
         // Set before the change, so that the flag is already up when the hall comes in.
         root::state().prevent_music_change = true;
         root::change_scene("cid_hall", true, true);
       },
       W::external},
  });
  return steps_;
}

// With no player, step 3 for instance leaves step_indx at 4 and runs no action.
void romeros_intro_Cutscene::check_script(int step) {
  if (!cid()) {
    step_indx = step + 1;  // nothing of it can play without the player
    return;
  }
  script().run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(romeros_intro_Cutscene)

}  // namespace game
