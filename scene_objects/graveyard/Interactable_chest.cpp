/*
 * Turns a use with enough keys into the change of act. use_with_item_selected holds back short
 * counts, complete_use_item_action spends the keys, records "act2" and shows the open chest, and a
 * delayed end_scene loads the next scene.
 */
#include "scene_objects/graveyard/Interactable_chest.h"

#include "engine/characters/Game_Character.h"
#include "engine/math/qmere_colors.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/scenes/screen_fade_bh.h"

namespace game {

void Interactable_chest::describe(platform::ClassBuilder<Interactable_chest>& c) {
  c.field("chest_open", &Interactable_chest::chest_open)
      .field("sfx_open", &Interactable_chest::sfx_open)
      .op("end_scene", &Interactable_chest::end_scene);
}

void Interactable_chest::scene_start() {
  if (root::get_event("cidwalkeyknow")) look_dialog = {"demon_chest_exam_domingo"};
  // Comes second on purpose of order: with both events recorded, the act 2 text replaces the
  // earlier one.
  if (root::get_event("act2")) look_dialog = {"demon_chest_exam_act2"};
  check_start_disapear();
}

void Interactable_chest::use_with_item_selected() {
  if (check_item_selected_vs_string(combine_id)) {
    Inventory_item* keys = root::get_item(combine_id);
    // Too few keys: nothing happens, not even a refusal.
    if (!keys || keys->quantity < kKeys) return;
  }
  // Reached with kKeys or more of the right item, or with a different item, which the shared check
  // deals with.
  check_combination(combine_id, kKeys);
}

void Interactable_chest::complete_use_item_action() {
  root::remove_item(combine_id, kKeys);
  if (screen_fade_bh* fader = root::state().screen_fader.get())
    fader->change_color(qmere_colors::hexToColor("FF00FF00"));
  root::set_screen_fade(3.8f, 0.3f, 0.3f);
  root::add_event("act2");
  root::state().player_spawn = "step_position_cid_looks_domingo";
  if (platform::Object* open = chest_open.get()) open->set_active(true);
  // Invoked by name, so the string must match the operation registered in describe.
  invoke("end_scene", kSceneChangeAfter);
  if (Game_Character* acting = current_user.get()) {
    // No end stage follows: the scene change ends the item use.
    acting->clean_character_actions();
    acting->animate("end_grab");
  }
}

void Interactable_chest::end_scene() {
  root::change_scene("mayor_house", true, true);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_chest)

}  // namespace game
