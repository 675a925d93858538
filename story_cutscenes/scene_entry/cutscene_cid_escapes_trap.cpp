/*
 * Starts when the hook event is recorded and the scene's own event is not. It readies the base
 * cutscene, blocks input, plays the climbing animation and leaves the lines to a delayed call of
 * play_diag.
 */
#include "story_cutscenes/scene_entry/cutscene_cid_escapes_trap.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void cutscene_cid_escapes_trap::describe(platform::ClassBuilder<cutscene_cid_escapes_trap>& c) {
  c.op("play_diag", &cutscene_cid_escapes_trap::play_diag);
}

void cutscene_cid_escapes_trap::scene_start() {
  if (!root::get_event(event_hook) || root::get_event(event_name)) return;
  prepare_cutscene();
  if (lines.empty()) {
    // No lines would hold input for good: nothing to say, nothing blocked.
    run().log().error("cutscene_cid_escapes_trap on " + object().path() + " has no lines");
    return;
  }
  root::set_Input_blocked(true);
  if (Game_Character* p = root::state().player_script.get()) p->play_animator("end_grab");
  // play_diag is called by name, so this string must match the one registered in describe.
  invoke("play_diag", kLinesAfter);
}

void cutscene_cid_escapes_trap::play_diag() {
  play_cutscene();
}

MURKMOOR_REGISTER_COMPONENT(cutscene_cid_escapes_trap)

}  // namespace game
