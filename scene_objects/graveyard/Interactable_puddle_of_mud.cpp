/*
 * Plays a two-pass ending after an item is used. end_use_item_action makes the first
 * continue_script call itself, in place of the base ending; the second call loads the graveyard
 * again, where scene_start finds "cidfootprints" and shows the prints.
 */
#include "scene_objects/graveyard/Interactable_puddle_of_mud.h"

#include "engine/root/root.h"

namespace game {

void Interactable_puddle_of_mud::describe(platform::ClassBuilder<Interactable_puddle_of_mud>& c) {
  c.field("footprints", &Interactable_puddle_of_mud::footprints);
}

void Interactable_puddle_of_mud::scene_start() {
  if (platform::Object* prints = footprints.get())
    prints->set_active(root::get_event("cidfootprints"));
  check_start_disapear();
}

void Interactable_puddle_of_mud::end_use_item_action() {
  continue_script();
}

void Interactable_puddle_of_mud::continue_script() {
  root_state& s = root::state();
  if (!say_lines) {
    root::add_event("cidfootprints");
    // Set before the lines start, so that the next call takes the second path.
    say_lines = true;
    s.current_cutscene_director = this;
    root::set_Input_blocked(true);
    s.player_spawn = "step_position_cid_chicken";
    create_player_monologe(end_use_item_dialog);
    return;
  }
  root::set_screen_fade(1, 0.5f, 0.5f);
  s.buffered_start_dialog = {"puddle_of_mud_item_chicken_leg_2"};
  root::change_scene("graveyard", true, true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_puddle_of_mud)

}  // namespace game
