/*
 * Collects three offerings as separate events and shows the ghost once all three are recorded. An
 * accepted item records its event in combine_with_items_selected, and end_use_item_action then
 * schedules check_ghost, which sets the ghost's visibility from the event alone, as scene_start
 * does.
 */
#include "scene_objects/evil_castle/Int_zombie_bear.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Int_zombie_bear::describe(platform::ClassBuilder<Int_zombie_bear>& c) {
  using I = Int_zombie_bear;
  c.field("combination_array", &I::combination_array)
      .field("ritual1", &I::ritual1)
      .field("ritual2", &I::ritual2)
      .field("ritual3", &I::ritual3)
      .field("ghost", &I::ghost)
      .field("ghost_script", &I::ghost_script)
      .op("check_ghost", &I::check_ghost);
}

void Int_zombie_bear::scene_start() {
  check_start_disapear();
  end_use_item_dialog = {"zombie_bear_item_1"};
  check_ghost();
}

void Int_zombie_bear::check_ghost() {
  if (platform::Object* g = ghost.get()) g->set_active(root::get_event(event_ghost));
}

void Int_zombie_bear::use_with_item_selected() {
  check_combinations(combination_array, 1);
}

void Int_zombie_bear::combine_with_items_selected() {
  // Paired with combination_array by position: "gold_medal" at index 2 records ritual3. Offerings
  // may come in whichever order, and the bound of 3 keeps a longer list from reading past this
  // array.
  const std::string* rituals[] = {&ritual1, &ritual2, &ritual3};
  for (std::size_t i = 0; i < combination_array.size() && i < 3; ++i)
    if (combination_array[i] == last_string_item_combine) root::add_event(*rituals[i]);
  if (root::get_event(ritual1) && root::get_event(ritual2) && root::get_event(ritual3))
    root::add_event(event_ghost);
}

void Int_zombie_bear::end_use_item_action() {
  Interactable_object::end_use_item_action();
  invoke("check_ghost", 0.1f);
}

void Int_zombie_bear::talk_action() {
  Interactable_object* g = ghost_script.get();
  // Without a current user, the scene's player does the talking.
  Game_Character* player = current_user ? current_user.get() : root::state().player_script.get();
  if (g && g->object().active_in_hierarchy() && player) {
    player->ai_action("talk", g);
    return;
  }
  Interactable_object::talk_action();
}

MURKMOOR_REGISTER_COMPONENT(Int_zombie_bear)

}  // namespace game
