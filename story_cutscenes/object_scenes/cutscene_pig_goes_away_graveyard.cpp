/*
 * Plays a short farewell: a character built from a template walks to step_exit while the player
 * turns to watch, then input is given back. on_create decides whether the scene can run and
 * prepares the walker, leaving its verdict in rdy, which scene_start obeys. The rest lives in
 * continue_script, where movie_step tells the walk from the ending, so it has to be called a
 * second time to release the player.
 */
#include "story_cutscenes/object_scenes/cutscene_pig_goes_away_graveyard.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

// After the player character (order 0), whose grid the pig borrows.
void cutscene_pig_goes_away_graveyard::describe(
    platform::ClassBuilder<cutscene_pig_goes_away_graveyard>& c) {
  using P = cutscene_pig_goes_away_graveyard;
  c.order(20)
      .field("step_exit", &P::step_exit)
      .field("size_pivots", &P::size_pivots)
      .field("sfx_step1", &P::sfx_step1)
      .field("sfx_step2", &P::sfx_step2)
      .field("event_movie", &P::event_movie)
      .op("continue_script", &P::continue_script)
      .op("set_timer", &P::set_timer);
}

void cutscene_pig_goes_away_graveyard::on_create() {
  // scene_start records event_movie, so once the scene has played this test stops a second pig
  // from being made.
  if (!root::get_event("chestgrave") || root::get_event(event_movie)) return;
  rdy = true;
  platform::Object* made = run().scenes().instantiate(pig_template);
  Game_Character* pig = made ? made->get_component_in_children<Game_Character>(true) : nullptr;
  if (!pig) {
    run().log().error("cutscene_pig_goes_away_graveyard on " + object().path() + ": template '" +
                      pig_template + "' gives no walking character");
    rdy = false;
    return;
  }
  ch_pig = pig;
  if (auto* size = made->get_component_in_children<Obj_sizeCalculator>(true))
    size->size_reference_y = size_pivots;
  // Without a player the pig keeps the PathFinder it came with.
  if (Game_Character* player = root::state().player_script.get())
    pig->PathFinder = player->PathFinder;
  pig->sfx_step1 = sfx_step1;
  pig->sfx_step2 = sfx_step2;
}

void cutscene_pig_goes_away_graveyard::scene_start() {
  if (!rdy) return;
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  // Recorded at the start, not at the end, so a scene left halfway still counts as seen.
  root::add_event(event_movie);
  continue_script();
}

void cutscene_pig_goes_away_graveyard::continue_script() {
  Game_Character* player = root::state().player_script.get();
  // The first call sees 0 and leaves 1, so the call made below for a missing pig goes straight to
  // the ending instead of recursing again.
  if (movie_step++ == 0) {
    Game_Character* pig = ch_pig.get();
    if (!pig) {
      // Nothing to watch: give the game back rather than wait for good.
      continue_script();
      return;
    }
    pig->object().set_active(true);
    if (player) player->set_look_follow_target(&pig->object());
    pig->set_as_director_target();
    pig->walk_to(step_exit.get(), false);
    return;
  }
  if (player) player->set_look_follow_target(nullptr);
  // The slot is cleared only while it still holds this scene; a director that has taken over since
  // keeps its place.
  if (root::state().current_cutscene_director.get() == this)
    root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
}

void cutscene_pig_goes_away_graveyard::set_timer(float t) {
  invoke("continue_script", t);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_pig_goes_away_graveyard)

}  // namespace game
