/*
 * Runs the pigeon scene from a six-row step table that on_create builds, so on_create has to come
 * before any check_script call. The bench hands itself over through set_parent_script and calls in
 * through check_current_step, which runs the row for the current step_indx. Step 1 makes this
 * object the current director and blocks input; walks, lines and a timer then pace the steps,
 * except step 3, which waits for a call from outside.
 */
#include "story_cutscenes/object_scenes/Cutsene_director_pidgeon_expl.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/animation/animator.h"
#include "scene_objects/town/Interactable_s_bench.h"
#include "story_cutscenes/kit/director_lines.h"

namespace game {

void Cutsene_director_pidgeon_expl::describe(
    platform::ClassBuilder<Cutsene_director_pidgeon_expl>& c) {
  using P = Cutsene_director_pidgeon_expl;
  c.field("pidgeon_movie_anim", &P::pidgeon_movie_anim).field("peanuts_go", &P::peanuts_go);
}

void Cutsene_director_pidgeon_expl::on_create() {
  // A lambda rather than a stored pointer: the player is looked up when a step runs, not when the
  // table is built.
  auto player = [] { return root::state().player_script.get(); };
  table_ = step_table({
      {1,
       [this, player] {
         root::state().current_cutscene_director = this;
         root::set_Input_blocked(true);
         if (Game_Character* p = player()) p->clean_character_actions();
         if (platform::Object* nuts = peanuts_go.get()) nuts->set_active(true);
       },
       step_wait::timer, 0.5f},
      {2,
       [player] {
         Game_Character* p = player();
         if (!p) return;
         // Only x changes: a player at x 10 is sent to x 7, with y and z kept.
         const platform::Vec3 at = p->object().position();
         p->set_as_director_target();
         p->walk_to(platform::Vec3{at.x - kStepBack, at.y, at.z}, false);
       },
       step_wait::arrival},
      {3,
       [this, player] {
         // The bench's own pigeon is hidden as the film starts. scene_start left the film's
         // animator disabled, so it is enabled before it gets its trigger. Each part is checked by
         // itself, so a missing one does not hold back the others.
         Interactable_s_bench* bench = parent_script.get();
         if (Game_Character* p = player(); p && bench) p->look_at(bench->look_position());
         if (bench && bench->pidgeon) bench->pidgeon->set_active(false);
         if (platform::Animator* film = pidgeon_movie_anim.get()) {
           film->set_enabled(true);
           film->set_trigger("start");
         }
         if (bench && bench->pidgeon_anim) bench->pidgeon_anim->set_bool("fly", true);
       },
       step_wait::external},
      {4,
       [this, player] {
         // The walk needs both the player and the bench, since its goal is the bench's walk
         // position, not the spot the player left in step 2.
         Game_Character* p = player();
         Interactable_s_bench* bench = parent_script.get();
         if (!p || !bench) return;
         p->set_as_director_target();
         p->walk_to(bench->walk_position(), false);
       },
       step_wait::arrival},
      {5,
       [this, player] {
         Game_Character* p = player();
         if (Interactable_s_bench* bench = parent_script.get(); p && bench)
           p->look_at(bench->look_position());
         speak(*this, {newTalk(p, "suspicious_bench_use_peanuts_bread_3", "talk", true),
                       newTalk(p, "suspicious_bench_use_peanuts_bread_4", "talk", true)});
       },
       step_wait::lines},
      {6, {}, step_wait::end},
  });
}

void Cutsene_director_pidgeon_expl::scene_start() {
  if (platform::Animator* film = pidgeon_movie_anim.get()) film->set_enabled(false);
}

void Cutsene_director_pidgeon_expl::check_script(int step) {
  table_.run_director(*this, step);
}

MURKMOOR_REGISTER_COMPONENT(Cutsene_director_pidgeon_expl)

}  // namespace game
