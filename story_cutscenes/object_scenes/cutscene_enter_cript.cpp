/*
 * Plays a series of lines when the scene starts, unless the event named by eventname is already
 * set.
 */
#include "story_cutscenes/object_scenes/cutscene_enter_cript.h"

#include "engine/root/root.h"
#include "scene_objects/kit/line_series.h"

namespace game {

void cutscene_enter_cript::describe(platform::ClassBuilder<cutscene_enter_cript>& c) {
  c.field("eventname", &cutscene_enter_cript::eventname);
}

void cutscene_enter_cript::scene_start() {
  if (root::get_event(eventname)) return;
  // Recorded before the lines are started, so the next scene start returns at the check above.
  root::add_event(eventname);
  root::create_player_monologe(line_series("hunters_cript_", 1, 30));
}

MURKMOOR_REGISTER_COMPONENT(cutscene_enter_cript)

}  // namespace game
