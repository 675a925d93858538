/*
 * Stores each fitted part as an event and derives the machine's look from those events in
 * check_events, so a later visit shows the same state as a fresh fitting. use_with_item_selected
 * settles the outcome first: it stores the event, takes the item and only then starts the walk,
 * whose later steps play the sound and refresh the look. A refused item starts the other walk, and
 * last_string_item_combine carries its name to cant_use_item_action.
 */
#include "scene_objects/castle/Interactable_trapdoor_machine.h"

#include "engine/characters/Game_Character.h"
#include "engine/hooks/achievement_hooks.h"
#include "engine/root/root.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"

namespace game {

void Interactable_trapdoor_machine::describe(
    platform::ClassBuilder<Interactable_trapdoor_machine>& c) {
  using I = Interactable_trapdoor_machine;
  c.field("objCogs", &I::objCogs)
      .field("objChain", &I::objChain)
      .field("objSmoke", &I::objSmoke)
      .field("sfx_machine", &I::sfx_machine)
      .field("rusty_chains_cant", &I::rusty_chains_cant)
      .field("chains_already", &I::chains_already)
      .field("cogs_already", &I::cogs_already)
      .field("puts_cogs_in", &I::puts_cogs_in)
      .field("puts_chain_in", &I::puts_chain_in)
      .field("machine_fixed_cant_use", &I::machine_fixed_cant_use)
      .field("machine_fixed_exam", &I::machine_fixed_exam)
      .field("machine_fixed_name", &I::machine_fixed_name)
      .op("check_events", &I::check_events);
}

void Interactable_trapdoor_machine::scene_start() {
  check_events();
}

void Interactable_trapdoor_machine::use_with_item_selected() {
  Game_Character* acting = current_user.get();
  check_item_selected_vs_string(chain);  // records the item tried, for the refusal
  const std::string item = last_string_item_combine;
  if (item == chain) {
    end_use_item_dialog = puts_chain_in;
    root::add_event(event_chain);
  } else if (item != cogs) {
    // The rusty chain among them: refused, and kept.
    if (acting) acting->check_walk_to_dont_use_item(this);
    return;
  } else {
    end_use_item_dialog = puts_cogs_in;
    root::add_event(event_cogs);
  }
  // The part is stored as fitted before it leaves the inventory, so a walk that is cut short
  // cannot lose it.
  root::remove_item(item, 1);
  if (acting) acting->check_walk_to_use_item(this);
}

void Interactable_trapdoor_machine::cant_use_item_action() {
  // Relies on the name recorded when the item was tried.
  if (last_string_item_combine == rchain) {
    create_player_monologe(rusty_chains_cant, "cant_grab");
    return;
  }
  Interactable_object::cant_use_item_action();
}

void Interactable_trapdoor_machine::combine_with_items_selected() {
  if (Obj_repository* repo = root::state().Obj_repo.get())
    music_manager::play_sound(repo->sfx_chain);
  check_events();
}

void Interactable_trapdoor_machine::end_use_item_action() {
  Interactable_object::end_use_item_action();
  check_events();
}

void Interactable_trapdoor_machine::check_events() {
  // Smoke is switched off on entry and comes back only if both parts are found below.
  if (platform::Object* smoke = objSmoke.get()) smoke->set_active(false);
  iscogs = root::get_event(event_cogs);
  ischain = root::get_event(event_chain);
  // With only the cogs stored, both dialogs become cogs_already, the cogs are shown, the chain is
  // hidden and the method returns before event_fixed. With both stored, the chain's lines
  // overwrite these and the fixed lines then replace them. With neither, the dialogs keep the
  // values they had.
  if (iscogs) look_dialog = cant_use_dialog = cogs_already;
  if (ischain) look_dialog = cant_use_dialog = chains_already;
  if (platform::Object* c = objCogs.get()) c->set_active(iscogs);
  if (platform::Object* c = objChain.get()) c->set_active(ischain);
  if (!iscogs || !ischain) return;
  // The trapdoor lever in the hall tests this event, so the default string must match the one it
  // uses.
  root::add_event(event_fixed);
  cant_use_dialog = machine_fixed_cant_use;
  look_dialog = machine_fixed_exam;
  display_name = machine_fixed_name;
  text_command_display_use = "use";
  if (platform::Object* smoke = objSmoke.get()) smoke->set_active(true);
  if (platform::Object* c = objCogs.get())
    if (auto* turning = c->get_component<platform::Animator>()) turning->set_enabled(true);
  if (platform::AudioSource* sound = sfx_machine.get()) sound->play();
  // Unlocked once; the calls at later scene starts change nothing.
  achievement_hooks::call_start_mechanism();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_trapdoor_machine)

}  // namespace game
