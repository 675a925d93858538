/*
 * Plays the taking of the bottle as a chain of delayed steps. complete_use_action changes the
 * sprite and makes this object the current director, diag_end speaks the lines, and
 * continue_script schedules the grab. end_movie takes the item and gives up the director role, and
 * release_controls returns input last.
 */
#include "scene_objects/town/Interactable_licuor_cabinet.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_licuor_cabinet::describe(platform::ClassBuilder<Interactable_licuor_cabinet>& c) {
  using L = Interactable_licuor_cabinet;
  // The operation names here match the strings given to invoke, so change both together.
  c.field("sfx_open", &L::sfx_open)
      .field("whiskey_fake", &L::whiskey_fake)
      .op("diag_end", &L::diag_end)
      .op("end_movie", &L::end_movie)
      .op("release_controls", &L::release_controls);
}

void Interactable_licuor_cabinet::scene_start() {
  check_start_disapear();
  if (root::get_event(grab_event)) {
    if (sp_render && sp_replace_grab) sp_render->set_sprite(sp_replace_grab);
    check_bottle_display();
  }
}

void Interactable_licuor_cabinet::check_bottle_display() {
  if (platform::Object* bottle = whiskey_fake.get()) bottle->set_active(quantity > 0);
}

void Interactable_licuor_cabinet::complete_use_action() {
  if (sp_render && sp_replace_grab) sp_render->set_sprite(sp_replace_grab);
  if (Game_Character* acting = current_user.get()) {
    acting->clean_character_actions();
    acting->animate("end_grab");
  }
  // Set before the lines are scheduled, so this object is already the director when diag_end
  // speaks.
  root::state().current_cutscene_director = this;
  invoke("diag_end", kLinesAfter);
  check_bottle_display();
  if (quantity > 0 && sfx_open) music_manager::play_sound(sfx_open, object().position());
}

void Interactable_licuor_cabinet::diag_end() {
  create_player_monologe(end_use_dialog);
}

void Interactable_licuor_cabinet::continue_script() {
  invoke("animate_use", kAnimateAfter);
  // Counted from the same moment as the animation: the use starts at 0.1 s, the take comes at 0.5
  // s, and input returns at about 1.0 s.
  invoke("end_movie", kTakeAfter);
}

void Interactable_licuor_cabinet::end_movie() {
  root::state().current_cutscene_director = nullptr;
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
  grab_item();
  invoke("release_controls", kReleaseAfter);
  // Checked after grab_item, so the shown bottle follows the quantity left by the grab.
  check_bottle_display();
}

void Interactable_licuor_cabinet::release_controls() {
  root::set_Input_blocked(false);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_licuor_cabinet)

}  // namespace game
