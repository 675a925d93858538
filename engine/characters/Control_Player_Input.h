#pragma once
// The scene's click catcher: a full-view collider behind every hotspot that walks
// the player to floor taps. Blocking input moves it in front of the hotspots,
// where a tap only skips the line being spoken, and hides the interface.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace game {

class Game_Character;

class Control_Player_Input : public platform::Component {
  MURKMOOR_COMPONENT(Control_Player_Input, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Control_Player_Input>& c);

  platform::Ref<platform::Object> character;
  platform::Ref<Game_Character> character_movement_script;
  platform::Vec3 mouse_position;
  bool no_inventory = false;  // the scene has no inventory panel to enable
  bool input_blocked = false;

  bool Input_blocked() const { return input_blocked; }
  void set_Input_blocked(bool value) { set_block_input(value); }
  // Enters the blocked or the free state; every write runs it, changed or not.
  virtual void set_block_input(bool _b);

  void player_click();
  void player_right_click();
  void try_to_skip_dialog();
  void set_initial_position();
  void show_UI();
  void hide_UI();

  // Becomes root.player_input_controller.
  void on_create() override;
  void scene_start() override;
  void frame_update() override;
  void pointer_click() override { player_click(); }
};

}  // namespace game
