/*
 * Carries two events of the hooking clip over to the dog house door: one shuts it with its sound,
 * the other swaps the double for the player and sends him to the door.
 */
#include "scene_objects/town/cidcane_script.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/town/Interactable_dog_house_door.h"

namespace game {

void cidcane_script::describe(platform::ClassBuilder<cidcane_script>& c) {
  // town_hotspot_rules() looks for these op names among the animation events, so rename them in
  // both places.
  c.field("doorscript", &cidcane_script::doorscript)
      .op("close_door", &cidcane_script::close_door)
      .op("end_movie", &cidcane_script::end_movie);
}

void cidcane_script::close_door() {
  if (Interactable_dog_house_door* door = doorscript.get()) {
    door->sound_close();
    door->close_door();
  }
}

// The player's body is shown before the double goes, and both before the walk to the door begins.
void cidcane_script::end_movie() {
  if (Game_Character* player = root::state().player_script.get()) player->show_body();
  object().set_active(false);
  if (Interactable_dog_house_door* door = doorscript.get()) door->walk_to_hold();
}

MURKMOOR_REGISTER_COMPONENT(cidcane_script)

}  // namespace game
