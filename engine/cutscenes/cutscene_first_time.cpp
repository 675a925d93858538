/*
 * Plays a monologue of the player when the scene starts, unless its event is already recorded.
 * Preparation places the player and may build the line list, so it has to run before
 * play_cutscene, which hands that list to the root and then records the event.
 */
#include "engine/cutscenes/cutscene_first_time.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void cutscene_first_time::describe(platform::ClassBuilder<cutscene_first_time>& c) {
  c.field("event_name", &cutscene_first_time::event_name)
      .field("save_event", &cutscene_first_time::save_event)
      .field("auto_line", &cutscene_first_time::auto_line)
      .field("respawn_point", &cutscene_first_time::respawn_point)
      .field("extra_obj", &cutscene_first_time::extra_obj)
      .field("lines", &cutscene_first_time::lines)
      .field("autoline_text", &cutscene_first_time::autoline_text)
      .field("autoline_max", &cutscene_first_time::autoline_max);
}

void cutscene_first_time::on_create() {
  // An unnamed event, once recorded, would silence every other unnamed monologue.
  if (save_event && event_name.empty())
    run().log().warning("cutscene_first_time on " + object().path() +
                        " records an empty event name");
}

void cutscene_first_time::scene_start() {
  if (root::get_event(event_name)) return;
  prepare_cutscene();
  play_cutscene();
}

void cutscene_first_time::prepare_cutscene() {
  // Without a point or a player the placement is skipped, and the lines are still prepared.
  if (platform::Object* point = respawn_point.get()) {
    if (Game_Character* player = root::state().player_script.get()) {
      player->object().set_position(point->position());
      player->copy_direction(point);
    }
  }
  if (auto_line) {
    lines.clear();
    // Numbers start at 1: the text "intro_" with a maximum of 3 gives intro_1, intro_2 and
    // intro_3, replacing any lines set by hand. A maximum of 0 leaves the list empty.
    for (int i = 1; i <= autoline_max; ++i) lines.push_back(autoline_text + std::to_string(i));
  }
}

void cutscene_first_time::play_cutscene() {
  root::create_player_monologe(lines, "none");
  if (save_event) root::add_event(event_name);
}

MURKMOOR_REGISTER_COMPONENT(cutscene_first_time)

}  // namespace game
