/*
 * Moves a door from open to held shut to secured, and starts the dog's cutscene when the player
 * strays. The cane leads through two delayed calls to animate_hold, which begins the watch on the
 * holding area; the iron rod ends that watch and records the secured event. frame_update watches
 * either the holding area or the line in the alley, never both in one frame. scene_start rebuilds
 * the secured state from its event.
 */
#include "scene_objects/town/Interactable_dog_house_door.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"

namespace game {

void Interactable_dog_house_door::describe(platform::ClassBuilder<Interactable_dog_house_door>& c) {
  using D = Interactable_dog_house_door;
  c.field("path_block", &D::path_block)
      .field("dog_hotspot_obj", &D::dog_hotspot_obj)
      .field("fake_Cid_hold", &D::fake_Cid_hold)
      .field("ambience_sound_close", &D::ambience_sound_close)
      .field("door_anim", &D::door_anim)
      .field("cid_hook", &D::cid_hook)
      .field("dog_cutscene", &D::dog_cutscene)
      .field("col_hold_door", &D::col_hold_door)
      .field("door_big_collider", &D::door_big_collider)
      .field("sfx_close", &D::sfx_close)
      .field("sfx_open", &D::sfx_open)
      .field("sfx_rod", &D::sfx_rod)
      .op("close_door", &D::close_door)
      .op("open_door", &D::open_door)
      .op("sound_close", &D::sound_close)
      .op("sound_open", &D::sound_open)
      .op("end_hold", &D::end_hold)
      .op("walk_to_hold", &D::walk_to_hold)
      .op("animate_hold", &D::animate_hold)
      .op("start_dog_secuence", &D::start_dog_secuence);
}

void Interactable_dog_house_door::close_door() {
  if (platform::Object* dog = dog_hotspot_obj.get()) dog->set_active(false);
  if (platform::Animator* a = door_anim.get()) a->set_trigger(trigger_close);
  open = false;
  text_command_display_use = textcomand_open;
  cant_use_dialog = {nograb_secured};
}

void Interactable_dog_house_door::scene_start() {
  if (!root::get_event(event_secured)) return;
  // close_door sets the closed texts and hides the dog's hotspot; the secured trigger and look
  // line then go on top.
  close_door();
  look_dialog = {exam_secured};
  if (platform::Animator* a = door_anim.get()) a->set_trigger(trigger_secured);
  secured = true;
  if (platform::Object* ambience = ambience_sound_close.get()) ambience->set_active(true);
}

void Interactable_dog_house_door::use_with_item_selected() {
  // The open flag alone picks the item: the cane while open, the iron rod once shut.
  check_combination(open ? "cane" : "iron_rod", 1);
}

void Interactable_dog_house_door::use_item_action() {
  if (last_string_item_combine == "iron_rod") {
    // The player is made visible again before the base action runs, since the hold had hidden him.
    end_hold();
    Interactable_object::use_item_action();
    return;
  }
  // The cane does not go through the base action: the hooking figure replaces the player's body,
  // and input stays blocked until animate_hold.
  root::set_Input_blocked(true);
  if (platform::Animator* hook = cid_hook.get()) hook->object().set_active(true);
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  if (platform::Collider* big = door_big_collider.get()) big->set_enabled(true);
  run().log().info("collider on");
}

void Interactable_dog_house_door::complete_use_item_action() {
  const std::string& item = last_string_item_combine;
  if (item == "cane") {
    if (platform::Animator* a = door_anim.get()) a->set_trigger(trigger_close);
    open = false;
    text_command_display_use = textcomand_open;
    cant_use_dialog = {nograb_secured};
    // walk_to_hold comes after 0.5 s and animate_hold 0.5 s later, so the hold begins about one
    // second from here.
    invoke("walk_to_hold", kHoldDelay);
    return;
  }
  if (item != "iron_rod") return;
  // Ends the watch on the holding area, so walking away no longer sets the dog off as a broken
  // hold.
  check_col = false;
  if (platform::Animator* a = door_anim.get()) a->set_trigger(trigger_secured);
  root::add_event(event_secured);
  secured = true;
  end_use_item_dialog = {"town_alley_dog_door_item_rod"};
  text_command_display_use = textcomand_open;
  cant_use_dialog = {nograb_secured};
  look_dialog = {exam_secured};
  root::remove_item("iron_rod", 1);
  if (sfx_rod) music_manager::play_sound(sfx_rod, object().position());
  Interactable_object::complete_use_item_action();
  if (platform::Collider* big = door_big_collider.get()) big->set_enabled(false);
}

void Interactable_dog_house_door::cant_use_item_action() {
  // Shut but not secured has its own refusal line; the open and secured states use the base
  // refusal.
  if (!open && !secured) {
    create_player_monologe({"town_alley_dog_door_item_wrong_secure"});
    return;
  }
  Interactable_object::cant_use_item_action();
}

void Interactable_dog_house_door::sound_close() {
  if (sfx_close) music_manager::play_sound(sfx_close, object().position());
}

void Interactable_dog_house_door::sound_open() {
  if (platform::Object* ambience = ambience_sound_close.get()) ambience->set_active(false);
  if (sfx_open) music_manager::play_sound(sfx_open, object().position());
}

// Plays the sound and the animation only; the open flag is left untouched.
void Interactable_dog_house_door::open_door() {
  sound_open();
  if (platform::Animator* a = door_anim.get()) a->set_trigger(trigger_open);
}

void Interactable_dog_house_door::end_hold() {
  if (Game_Character* acting = current_user.get()) acting->show_body();
  if (platform::Object* figure = fake_Cid_hold.get()) figure->set_active(false);
}

void Interactable_dog_house_door::walk_to_hold() {
  if (Game_Character* acting = current_user.get()) {
    acting->clean_character_actions();
    acting->walk_to(walk_position(), false);
  }
  invoke("animate_hold", kHoldDelay);
}

// The player's body is hidden but he can still walk once input returns, so his real position is
// what frame_update tests while the figure stands at the door.
void Interactable_dog_house_door::animate_hold() {
  look_dialog = {exam_close};
  if (platform::Object* ambience = ambience_sound_close.get()) ambience->set_active(true);
  check_col = true;
  if (Game_Character* acting = current_user.get()) acting->hide_body();
  if (platform::Object* figure = fake_Cid_hold.get()) figure->set_active(true);
  root::set_Input_blocked(false);
}

void Interactable_dog_house_door::frame_update() {
  root_state& s = root::state();
  // Nothing triggers during a cutscene, or once the last crossing has been recorded.
  if (root::get_event(event_pass_first_time) || s.current_cutscene_director) return;
  if (check_col) {
    Game_Character* acting = current_user.get();
    platform::Collider* area = col_hold_door.get();
    // A missing actor or area counts as still holding; otherwise leaving the area breaks the hold.
    if (!acting || !area || area->overlap_point(acting->object().position().xy())) return;
    end_hold();
    start_dog_secuence();
    return;
  }
  Game_Character* player = s.player_script.get();
  platform::Object* line = path_block.get();
  // The comparison is strict: with the line at x 100, a player at 100 does not trigger it and one
  // at 101 does.
  if (player && line && player->object().position().x > line->position().x) start_dog_secuence();
}

void Interactable_dog_house_door::start_dog_secuence() {
  check_col = false;
  root::set_Input_blocked(true);
  if (Game_Character* player = root::state().player_script.get()) {
    player->clean_character_actions();
    player->cancel_walk();
  }
  if (cutscene_director* dog = dog_cutscene.get()) dog->play_cutscene();
  // Recorded only with the door secured, so frame_update goes quiet for good; an unsecured
  // crossing can start the scene again.
  if (secured) root::add_event(event_pass_first_time);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_dog_house_door)

}  // namespace game
