/*
 * Turns clicks into walking or line skipping, depending on one flag, input_blocked. Creation
 * publishes the component in the root state; scene start finds the player and, while input is
 * free, places the catcher and shows the interface. From then on set_block_input switches between
 * the two states, changing the object's depth and the interface together with the flag.
 */
#include "engine/characters/Control_Player_Input.h"

#include "engine/characters/Game_Character.h"
#include "engine/hooks/game_ui_hooks.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/input/input.h"

namespace game {

// Starts after the inventory panel, which must have registered (and switched
// itself off) before the catcher decides whether to switch it on.
void Control_Player_Input::describe(platform::ClassBuilder<Control_Player_Input>& c) {
  c.order(100)
      .field("no_inventory", &Control_Player_Input::no_inventory)
      .op("player_click", &Control_Player_Input::player_click)
      .op("player_right_click", &Control_Player_Input::player_right_click)
      .op("show_UI", &Control_Player_Input::show_UI)
      .op("hide_UI", &Control_Player_Input::hide_UI);
}

void Control_Player_Input::on_create() {
  root::state().player_input_controller = this;
}

void Control_Player_Input::scene_start() {
  platform::Object* player = run().find_with_tag("Player");
  if (!player) {
    object().remove_component(this);
    return;
  }
  character = player;
  if (platform::Camera* cam = platform::Camera::main(run())) cam->set_near_clip(-100);
  character_movement_script = root::state().player_script;
  // The starting cutscene is checked before input_blocked is read, so if it blocks input, the
  // lines below do not bring the interface back over it.
  if (Game_Character* c = character_movement_script.get()) c->check_starting_cutscene();
  if (!input_blocked) {
    set_initial_position();
    show_UI();
  }
}

void Control_Player_Input::frame_update() {
  if (run().input().released(platform::PointerButton::secondary)) player_right_click();
}

void Control_Player_Input::set_block_input(bool _b) {
  if (_b) {
    input_blocked = true;
    object().set_local_position({0, 0, 1});
    hide_UI();
    return;
  }
  input_blocked = false;
  set_initial_position();
  show_UI();
  // Drops the selected hotspot and buffered action. A walk still running goes on, but finds
  // nothing to act on when it arrives.
  if (Game_Character* player = root::state().player_script.get()) player->clean_character_actions();
}

void Control_Player_Input::set_initial_position() {
  object().set_local_position({0, 0, 90});
}

void Control_Player_Input::hide_UI() {
  game_ui_hooks::call_hide();
  root_state& s = root::state();
  if (floating_text_manager* tm = s.text_manager.get())
    if (floating_text* label = tm->txt_mouse.get()) label->clear(label->real_text);
  if (Inventory_bh* inv = s.inventory.get()) inv->Disable();
}

void Control_Player_Input::show_UI() {
  game_ui_hooks::call_show();
  // Only showing tests this flag; hiding relies on the null check alone.
  if (no_inventory) return;
  if (Inventory_bh* inv = root::state().inventory.get()) inv->Enable();
}

void Control_Player_Input::player_click() {
  if (!input_blocked) {
    platform::Vec3 p = calculation::get_mouse_position();
    mouse_position = {p.x, p.y, 0};
    Game_Character* player = character_movement_script.get();
    if (!player) player = root::state().player_script.get();
    // Passing true clears the pending action first, so a tap on the floor replaces whatever the
    // player was walking to do.
    if (player) player->walk_to(mouse_position, true);
    return;
  }
  floating_text_manager* tm = root::state().text_manager.get();
  if (tm && tm->talking) try_to_skip_dialog();
}

void Control_Player_Input::player_right_click() {
  root_state& s = root::state();
  // Letting go of a selected item does not end the handler: the same click may also skip the line
  // being spoken, whether input is blocked or not.
  if (Inventory_bh* inv = s.inventory.get(); inv && inv->has_item_selected()) {
    inv->deselect_item();
    root::reset_mouse_enter();
  }
  floating_text_manager* tm = s.text_manager.get();
  if (tm && tm->talking) try_to_skip_dialog();
}

void Control_Player_Input::try_to_skip_dialog() {
  if (floating_text_manager* tm = root::state().text_manager.get()) tm->skip_to_next_item();
}

MURKMOOR_REGISTER_COMPONENT(Control_Player_Input)

}  // namespace game
