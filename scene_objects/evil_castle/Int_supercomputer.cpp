/*
 * Runs the computer in two modes chosen by movie. While it is true, use_action starts a scripted
 * joke whose steps either speak lines or press keys, and continue_script moves it on; once it is
 * false, uses go straight to the base hotspot. Both modes switch the beam in complete_use_action,
 * which flips the recorded laser event and lets set_laser bring the laser and the closing lines
 * into line with it.
 */
#include "scene_objects/evil_castle/Int_supercomputer.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/evil_castle/Int_laser.h"
#include "scene_objects/kit/delayed_continue.h"

namespace game {

void Int_supercomputer::describe(platform::ClassBuilder<Int_supercomputer>& c) {
  using I = Int_supercomputer;
  c.field("event_laser_on", &I::event_laser_on)
      .field("event_start_use_dialog_done", &I::event_start_use_dialog_done)
      .field("laser_script", &I::laser_script)
      .field("first_time_use", &I::first_time_use)
      .field("first_time_use2", &I::first_time_use2)
      .field("first_time_use3", &I::first_time_use3)
      .field("first_time_use4", &I::first_time_use4)
      .op("continue_script", &I::continue_script)
      .op("fake_grab", &I::fake_grab)
      .op("grab_sound", &I::grab_sound)
      .op("set_laser", &I::set_laser);
}

Int_supercomputer::Int_supercomputer() {
  // Takes the address of the field and reads it only when the step runs, so lines set after
  // construction are the ones spoken.
  auto say = [this](const std::vector<std::string>* keys) {
    return [this, keys] { create_player_monologe(*keys); };
  };
  auto press = [this] { fake_grab(); };
  steps_ = step_table({
      {0, say(&first_time_use), step_wait::lines},
      {1, press, step_wait::external},
      {2, say(&first_time_use2), step_wait::lines},
      {3, press, step_wait::external},
      {4, say(&first_time_use3), step_wait::lines},
      {5,
       [this] {
         invoke("complete_use_action", 0.5f);  // the beam comes on during the key press
         fake_grab();
       },
       step_wait::external},
      {6,
       [this] {
         // Cleared before the joke ends, so a late continue_script does nothing and the next use
         // takes the ordinary path.
         movie = false;
         joke_.end();
         create_player_monologe(first_time_use4);  // its end gives input back
       },
       step_wait::external},
  });
}

void Int_supercomputer::scene_start() {
  if (root::get_event(event_start_use_dialog_done))
    start_use_dialog.clear();
  else
    movie = true;
  if (Int_laser* laser = laser_script.get()) laser->check_ruby();
  set_laser();
}

// Derives everything from the recorded event, so it serves both scene start and each toggle. With
// the beam on and the ruby in, it also shuts off further use.
void Int_supercomputer::set_laser() {
  Int_laser* laser = laser_script.get();
  if (root::get_event(event_laser_on)) {
    if (laser) laser->set_laser(true);
    if (laser && laser->ruby) {
      end_use_dialog = {"s_computer_on_ruby"};
      can_be_use = false;
      root::add_event("evilcastle_laser_ready");
    } else if (root::get_event(event_start_use_dialog_done)) {
      end_use_dialog = {"s_computer_on"};
    }
    return;
  }
  if (laser) laser->set_laser(false);
  end_use_dialog = {"s_computer_off"};
}

void Int_supercomputer::use_action() {
  if (!movie) {
    Interactable_object::use_action();
    return;
  }
  root::set_Input_blocked(true);
  // The joke's key presses play the use animation with nothing to complete.
  if (Game_Character* acting = current_user.get()) acting->clean_character_actions();
  joke_.start(0);
  continue_script();
}

void Int_supercomputer::complete_use_action() {
  if (root::get_event(event_laser_on))
    root::remove_event(event_laser_on);
  else
    root::add_event(event_laser_on);
  // Runs before the joke's event is added, so the joke's own switch-on does not yet choose the
  // "s_computer_on" line.
  set_laser();
  root::add_event(event_start_use_dialog_done);
  Interactable_object::complete_use_action();
}

// Delays count from this call: the animation starts at 0.1, ends with its sound at 0.5, and the
// script goes on at 1. A shorter last delay could start the next step in mid-press.
void Int_supercomputer::fake_grab() {
  invoke("animate_use", 0.1f);
  invoke("animate_end_use", 0.5f);
  invoke("grab_sound", 0.5f);
  delayed_continue::after(*this, 1);
}

void Int_supercomputer::continue_script() {
  if (movie) steps_.run_plain(joke_, *this);
}

MURKMOOR_REGISTER_COMPONENT(Int_supercomputer)

}  // namespace game
