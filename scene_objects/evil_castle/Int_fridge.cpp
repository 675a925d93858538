/*
 * Plays the taking of the pie as a short timed scene. complete_use_action opens the door and
 * starts grab_, and continue_script then runs the three steps: drop the player's pending actions,
 * reach in, then take the item and shut the door.
 */
#include "scene_objects/evil_castle/Int_fridge.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Int_fridge::describe(platform::ClassBuilder<Int_fridge>& c) {
  c.field("door", &Int_fridge::door)
      .field("sfx_open", &Int_fridge::sfx_open)
      .field("sfx_close", &Int_fridge::sfx_close)
      .op("continue_script", &Int_fridge::continue_script);
}

Int_fridge::Int_fridge() {
  steps_ = step_table({
      {0,
       [this] {
         // The next use animation reaches in for the pie and completes nothing itself.
         if (Game_Character* u = current_user.get()) u->clean_character_actions();
       },
       step_wait::timer, 0.5f},
      {1, [this] { animate_use(); }, step_wait::timer, 0.5f},
      {2,
       [this] {
         grab_item();
         animate_end_use();
         music_manager::play_sound(sfx_close);
         if (platform::Object* d = door.get()) d->set_active(false);
       },
       step_wait::end},
  });
}

// grab_id has to be in place before the check below and before step 2 takes the item.
void Int_fridge::scene_start() {
  grab_id = "walnut_pie";
  check_start_disapear();
}

void Int_fridge::complete_use_action() {
  music_manager::play_sound(sfx_open);
  if (platform::Object* d = door.get()) d->set_active(true);
  grab_.start(0);
  animate_end_use();
}

// Calls that arrive while the grab scene is not running do nothing.
void Int_fridge::continue_script() {
  if (grab_.running()) steps_.run_plain(grab_, *this);
}

MURKMOOR_REGISTER_COMPONENT(Int_fridge)

}  // namespace game
