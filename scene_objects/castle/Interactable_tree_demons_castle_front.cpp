/*
 * Runs the hand-over as a chain of callbacks and the departure as a step counter.
 * use_with_item_selected lets the card through once "cidgstuff" is stored,
 * complete_use_item_action starts the card animation, and end_use_item_action makes this object
 * the current director and speaks the lines. continue_script then advances movie_step and re-arms
 * itself by timer until the last step undoes the hole, the colliders, the director and the input
 * block.
 */
#include "scene_objects/castle/Interactable_tree_demons_castle_front.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"
#include "platform/physics/collider.h"
#include "scene_objects/kit/line_series.h"

namespace game {

void Interactable_tree_demons_castle_front::describe(
    platform::ClassBuilder<Interactable_tree_demons_castle_front>& c) {
  using D = Interactable_tree_demons_castle_front;
  c.field("jeff", &D::jeff)
      .field("jessy", &D::jessy)
      .field("steve", &D::steve)
      .field("hole", &D::hole)
      .field("exit_node", &D::exit_node)
      .field("movie_step", &D::movie_step)
      .op("continue_script", &D::continue_script)
      .op("steve_go_read", &D::steve_go_read)
      .op("look_delay", &D::look_delay);
}

void Interactable_tree_demons_castle_front::scene_start() {
  // The group is present only between the two events. Leaving here also skips switch_hole, so an
  // absent group does not turn its blocked area on.
  if (!root::get_event("cidescapesbase") || root::get_event("cidhotdogdemons")) {
    object().set_active(false);
    return;
  }
  if (Game_Character* j = jessy.get()) j->look_left();
  switch_hole(true);
  // The proper name is saved before the placeholder overwrites it.
  buffered_displayname = display_name;
  display_name = "weird_demons";
  remove_combine_item = true;
  end_use_item_dialog = line_series("cid_demons_hotdcard_", 1, 7);
}

void Interactable_tree_demons_castle_front::switch_hole(bool on) {
  if (HoleNodeGrid* h = hole.get()) {
    // The flag is set before calculate so that the recalculation works from the new state.
    h->active = on;
    h->calculate();
  }
}

void Interactable_tree_demons_castle_front::special_mouseenter_function() {
  // Tested on each hover, so names learned during this visit show without reloading the scene.
  if (root::get_event("cid3demnames") && !buffered_displayname.empty())
    display_name = buffered_displayname;
}

void Interactable_tree_demons_castle_front::use_with_item_selected() {
  if (!root::get_event("cidgstuff")) {
    // Before the talk the card gets its own line on the spot, while other items go through the
    // walk and refusal.
    if (check_item_selected_vs_string("hotdog_card")) {
      create_player_monologe({"cid_demons_hotdcard_no"});
      return;
    }
    if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
    return;
  }
  // Only a handed-over card keeps the player turned to Jeff: a refused item
  // must leave him free to turn.
  if (check_combination("hotdog_card", 1)) look_delay();
}

void Interactable_tree_demons_castle_front::look_delay() {
  // The target stays set through the lines and the first departures; step 3 of continue_script
  // clears it.
  if (Game_Character* player = root::state().player_script.get())
    player->set_look_follow_target(jeff ? &jeff->object() : nullptr);
}

void Interactable_tree_demons_castle_front::complete_use_item_action() {
  Interactable_actor::complete_use_item_action();
  if (Game_Character* j = jeff.get()) j->set_animation_state("card", true);
  invoke("steve_go_read", 1.0f);
}

void Interactable_tree_demons_castle_front::steve_go_read() {
  Game_Character* s = steve.get();
  Game_Character* j = jeff.get();
  if (!s || !j) return;
  platform::Vec3 at = j->object().position();
  // Steve stops beside Jeff, not on him: with Jeff at (4, 2, 0) he walks to (5, 2.5, 0).
  s->walk_to(platform::Vec3{at.x + 1, at.y + 0.5f, at.z}, false);
}

void Interactable_tree_demons_castle_front::end_use_item_action() {
  // Stored before the lines and the walk-off, so a visit that starts after an interruption finds
  // the demons gone.
  root::add_event("cidhotdogdemons");
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  create_player_monologe(end_use_item_dialog);
}

void Interactable_tree_demons_castle_front::set_timer(float t) {
  invoke("continue_script", t);
}

void Interactable_tree_demons_castle_front::ch_go(Game_Character* ch) {
  // A missing character is skipped, and the caller still sets the timer, so the sequence goes on.
  if (ch) ch->walk_to(exit_node.get(), false);
}

void Interactable_tree_demons_castle_front::continue_script() {
  // The counter moves on before the step runs. Counting from the first call, Jessy leaves at 0
  // seconds, Jeff at 1, Steve at 2, and the cleanup comes at 3; a further call reads 4 and does
  // nothing.
  const int step = movie_step++;
  switch (step) {
    case 0:
      ch_go(jessy.get());
      set_timer(1);
      break;
    case 1:
      ch_go(jeff.get());
      set_timer(1);
      break;
    case 2:
      ch_go(steve.get());
      set_timer(1);
      break;
    case 3: {
      if (Game_Character* player = root::state().player_script.get())
        player->set_look_follow_target(nullptr);
      switch_hole(false);
      // They have walked off: nothing is left here to tap.
      for (platform::Collider* col : object().get_components<platform::Collider>())
        col->set_enabled(false);
      // Cleared only while it is still this object, so a director that took over meanwhile is
      // kept.
      if (root::state().current_cutscene_director.get() == this)
        root::state().current_cutscene_director = nullptr;
      root::set_Input_blocked(false);
      break;
    }
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_tree_demons_castle_front)

}  // namespace game
