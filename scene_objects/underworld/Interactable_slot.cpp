/*
 * Runs one of three demon slots, each tied to its own event, and the reward once all three events
 * are recorded. Using the right item records the slot's event, shows its figure and sets a small
 * movie to its first step. That step ends the movie at once if a slot is still open; otherwise the
 * player speaks, the reward appears and the last step closes the movie. The slots know of one
 * another through the events in root alone. scene_start() must come first, as it picks the event
 * the other methods rely on.
 */
#include "scene_objects/underworld/Interactable_slot.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/run.h"

namespace game {

void Interactable_slot::describe(platform::ClassBuilder<Interactable_slot>& c) {
  using I = Interactable_slot;
  c.field("seahorse_event", &I::seahorse_event)
      .field("bear_event", &I::bear_event)
      .field("rat_event", &I::rat_event)
      .field("after_look", &I::after_look)
      .field("after_nograb", &I::after_nograb)
      .field("slot_seahorse", &I::slot_seahorse)
      .field("slot_bear", &I::slot_bear)
      .field("slot_rat", &I::slot_rat)
      .field("item_reward", &I::item_reward)
      .field("display_item", &I::display_item)
      .field("step_movie", &I::step_movie)
      .field("particles", &I::particles)
      .field("lights_reward", &I::lights_reward)
      .field("sfx_triumph", &I::sfx_triumph)
      .field("wrong_rat", &I::wrong_rat)
      .field("movie_dialog", &I::movie_dialog)
      .op("continue_script", &I::continue_script)
      .op("check_all_slots", &I::check_all_slots)
      .op("end_movie", &I::end_movie);
}

Interactable_slot::Interactable_slot() {
  // Fills in the default lines, "demon_slots_fill_1" up to "demon_slots_fill_29".
  for (int i = 1; i <= 29; ++i) movie_dialog.push_back("demon_slots_fill_" + std::to_string(i));
  auto show = [](const platform::Ref<platform::Object>& o) {
    if (platform::Object* p = o.get()) p->set_active(true);
  };
  // The steps capture this, so the table belongs to this one instance. All three wait for an
  // outside signal before the movie goes on.
  steps_ = step_table({
      {1, [this] { check_reward(); }, step_wait::external},  // the message's end, or ended
      {2,
       [this, show] {
         show(particles);
         show(lights_reward);
         show(item_reward);
         if (sfx_triumph) music_manager::play_sound(sfx_triumph);
       },
       step_wait::external},  // the reward's animation relays its end
      {3, [this] { end_movie(); }, step_wait::external},
  });
}

// Reads the events, not the figures, so all three event names must be set alike on every slot.
bool Interactable_slot::all_filled() const {
  return root::get_event(seahorse_event) && root::get_event(bear_event) &&
         root::get_event(rat_event);
}

void Interactable_slot::scene_start() {
  // If more than one flag is set the last one wins: seahorse and rat together give rat_event.
  if (slot_seahorse) event_combine = seahorse_event;
  if (slot_bear) event_combine = bear_event;
  if (slot_rat) event_combine = rat_event;
  if (event_combine.empty())
    run().log().error("demon slot on " + object().path() + " is none of the three slots");
  check_slot();
  set_previous_reward();
}

// Called at scene start and again after a use, so a slot filled just now and one filled on an
// earlier visit end up with the same figure and lines.
void Interactable_slot::check_slot() {
  const bool filled = !event_combine.empty() && root::get_event(event_combine);
  if (platform::Object* figure = display_item.get()) figure->set_active(filled);
  if (!filled) return;
  look_dialog = after_look;
  cant_use_dialog = after_nograb;
}

// For a reward won earlier: it is shown with its animator off, so its clip does not play again and
// relay another end.
void Interactable_slot::set_previous_reward() {
  if (!all_filled()) return;
  if (platform::Object* reward = item_reward.get()) {
    reward->set_active(true);
    if (auto* a = reward->get_component<platform::Animator>()) a->set_enabled(false);
  }
}

void Interactable_slot::combine_with_items_selected() {
  // A slot that is none of the three records nothing (an empty event name).
  if (!event_combine.empty()) root::add_event(event_combine);
  check_slot();
}

// The movie is started before the base call, so a continue_script() arriving from there finds it
// running.
void Interactable_slot::end_use_item_action() {
  movie_.start(1);
  Interactable_object::end_use_item_action();
}

void Interactable_slot::continue_script() {
  // Signals that arrive while no movie runs are dropped; otherwise they would set off reward steps
  // out of turn.
  if (movie_.running()) steps_.run_plain(movie_, *this);
}

void Interactable_slot::check_all_slots() {
  check_reward();
}

// With a slot still open, say two of three filled, the movie closes here and no reward is shown.
// When all are filled the player speaks and takes the direction of step_movie.
void Interactable_slot::check_reward() {
  if (!all_filled()) {
    end_movie();
    return;
  }
  create_player_monologe(movie_dialog);
  if (Game_Character* p = root::state().player_script.get()) p->copy_direction(step_movie.get());
}

// Back to step 1 after ending, so the next use begins at the check. It also serves as the early
// way out of check_reward().
void Interactable_slot::end_movie() {
  movie_.end();
  movie_.jump_to(1);
}

// The dead rat has its own answer at the rat slot; at the other two it gets the ordinary refusal.
void Interactable_slot::cant_use_item_action() {
  if (slot_rat && last_string_item_combine == "dead_rat") {
    create_player_monologe(wrong_rat);
    return;
  }
  Interactable_object::cant_use_item_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_slot)

}  // namespace game
