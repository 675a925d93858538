/*
 * Plays a twelve-step scene, but only if the event ch2_end_movie is set. on_create reads the event
 * into movie_rdy and makes the three walking characters; scene_start then starts the step counter
 * at 0 and makes the first call to continue_script. Each later call runs one further row of the
 * table, once the wait of the row before it (an arrival, spoken lines or a timer) is over. Without
 * the event, on_create spawns nobody and scene_start does nothing.
 */
#include "story_cutscenes/chapter_end/ch2_end_tabern_front.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"
#include "scene_objects/kit/step_table.h"
#include "story_cutscenes/chapter_end/chapter_end_steps.h"

namespace game {

void ch2_end_tabern_front::describe(platform::ClassBuilder<ch2_end_tabern_front>& c) {
  using T = ch2_end_tabern_front;
  c.order(20)
      .field("resizers", &T::resizers)
      .field("step_exit_rom", &T::step_exit_rom)
      .field("step_exit_cid", &T::step_exit_cid)
      .field("were_go", &T::were_go)
      .field("step1", &T::step1)
      .field("step2", &T::step2)
      .field("step3", &T::step3)
      .field("pathfinder", &T::pathfinder)
      .field("sfx_step1", &T::sfx_step1)
      .field("sfx_step2", &T::sfx_step2)
      .field("sfx_f1", &T::sfx_f1)
      .field("sfx_f2", &T::sfx_f2)
      .field("sfx_f3", &T::sfx_f3)
      .op("continue_script", &T::continue_script)
      .op("set_timer", &T::set_timer);
}

// Builds the path from res_folder and the name, such as tabfront_romprefab/foxy_tabfront. A
// template that makes no object and one that has no Game_Character end the same way: one log entry
// and a null result, which `leave` later skips.
Game_Character* ch2_end_tabern_front::spawn(const std::string& name) {
  const std::string path = std::string(res_folder) + name;
  platform::Object* made = run().scenes().instantiate(path);
  Game_Character* who = made ? made->get_component_in_children<Game_Character>(true) : nullptr;
  if (!who) {
    run().log().error("ch2_end_tabern_front: template '" + path + "' gives no walking character");
    return nullptr;
  }
  who->PathFinder = pathfinder;
  who->sfx_step1 = sfx_step1;
  who->sfx_step2 = sfx_step2;
  return who;
}

void ch2_end_tabern_front::on_create() {
  movie_rdy = root::get_event("ch2_end_movie");
  if (!movie_rdy) return;
  ch_foxy = spawn("foxy_tabfront");
  ch_wal = spawn("wal_tabfront");
  ch_mang = spawn("mang_tabfront");
}

void ch2_end_tabern_front::scene_start() {
  if (!movie_rdy) return;
  script_.start(0);
  continue_script();
}

void ch2_end_tabern_front::set_timer(float t) {
  invoke("continue_script", t);
}

void ch2_end_tabern_front::continue_script() {
  Game_Character* cid = root::state().player_script.get();
  // Steps 0 and 3 wait for the arrival and pass true, which makes the player the director's target
  // before the walk; steps 8 and 10 wait on a timer and pass false.
  auto walk = [cid](platform::Object* to, bool as_target) {
    if (!cid) return;
    if (as_target) cid->set_as_director_target();
    cid->walk_to(to, false);
  };
  auto leave = [this](Game_Character* who) {
    if (who) who->walk_to(step_exit_rom.get(), false);
  };
  // The rows capture this call's locals by reference, so the table is built anew for each
  // continuation and must not outlive the call.
  const step_table steps({
      {0, [&] { walk(step1.get(), true); }, step_wait::arrival},
      {1,
       [&] {
         if (cid) cid->copy_direction(step1.get());
         chapter_end::say({"rom_were_1", "rom_were_2"});
       },
       step_wait::lines},
      {2,
       [&] {
         chapter_end::tremor();
         music_manager::play_sound(sfx_f3);
       },
       step_wait::timer, 0.5f},
      {3, [&] { walk(step2.get(), true); }, step_wait::arrival},
      {4,
       [&] {
         chapter_end::tremor();
         music_manager::play_sound(sfx_f1);
       },
       step_wait::timer, 0.5f},
      {5,
       [&] {
         if (cid) cid->copy_direction(step2.get());
         chapter_end::say({"rom_were_3", "rom_were_4"});
       },
       step_wait::lines},
      {6,
       [&] {
         music_manager::play_sound(sfx_f2);
         chapter_end::tremor();
       },
       step_wait::timer, 0.5f},
      {7,
       [&] {
         chapter_end::say({"rom_were_6", "rom_were_7"});
       },
       step_wait::lines},
      {8,
       [&] {
         // From here the waits are timers, not arrivals: 0.8 + 3 + 0.5 puts the change of scene
         // about 4.3 s after this step, wherever the walkers have got to.
         if (platform::Object* were = were_go.get()) were->set_active(false);
         walk(step3.get(), false);
       },
       step_wait::timer, 0.8f},
      {9,
       [&] {
         leave(ch_foxy.get());
         leave(ch_mang.get());
         leave(ch_wal.get());
       },
       step_wait::timer, 3},
      {10, [&] { walk(step_exit_cid.get(), false); }, step_wait::timer, 0.5f},
      {11, [] { chapter_end::next_scene("cid_castle_front"); }, step_wait::external},
  });
  // The table has no row beyond 11, so a late continuation only takes the step and runs nothing.
  if (script_.next_step() > 11) {
    script_.take_step();
    return;
  }
  steps.run_plain(script_, *this);
}

MURKMOOR_REGISTER_COMPONENT(ch2_end_tabern_front)

}  // namespace game
