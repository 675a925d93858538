#pragma once
// The talking door in Dan's house: a telephone menu of 56 choices over 15
// levels. Some choices press a button of its pad (the player grabs, the door
// answers half a second later); four digit buttons enter four-digit codes. The
// serial code, with the grey colour chosen, resets the door's terminal number;
// the terminal code, once the account holder's name is known, leads to the
// password, "act3". When the conversation ends with "act3" recorded the door
// fades, the player walks through and the game goes to the next title card.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class NodeGrid;

class door_dialogtree : public Dialog_tree, public Idirectable {
  MURKMOOR_COMPONENT(door_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<door_dialogtree>& c);

  // The object of the door's alpha fader (an effect of the layer above, reached
  // by its operation "set_target_alpha"): inactive until the door opens.
  platform::Ref<platform::Object> alpha_script;
  platform::Ref<NodeGrid> pathfinder_door;  // the grid the player walks through the door on
  platform::Ref<platform::Object> step_door;
  platform::Ref<platform::Object> dan_center;
  platform::Ref<platform::Animator> soundSource_volcontrol;  // trigger "go" fades a sound
  platform::ClipRef sfx_door_fade;
  int step = 0;
  std::string cid_know_mr_sabado = "sabado";
  std::string cid_know_delamorte = "delamorte";
  // Four digits from 1 to 4 each; also the branch names of rows 24 and 25.
  std::string serial_number = "3142";
  std::string terminal_number = "2413";
  std::string terminal_number_reset = "terminal_number_reset";
  std::string cid_know_pass = "cid_know_pass";
  std::string completed = "act3";
  std::string door_color;  // "ok" once grey is chosen
  std::string numbers;     // the digits entered so far
  bool reseting_central_number = false;
  std::vector<std::string> titles_press_button = {
      "dh_door_2a3d_1",    "dh_door_2a4_1",     "dh_door_2a3_1",     "dh_door_2a2_yes_q",
      "dh_door_2a2_no3_1", "dh_door_2a2_no2_1", "dh_door_2a2_no1_1", "dh_door_2a2_1",
      "dh_door_2a1_1",     "dh_door_2a_1",      "dh_door_2b1xc4_1",  "dh_door_2b1xc3_1",
      "dh_door_2b1xc2_1",  "dh_door_2b1xc1_1",  "dh_door_2b_1"};

  void check_branches_events() override;
  void end_conversation() override;
  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;
  void continue_script() override;
  void frame_update() override;

  bool check_if_diag_is_pressNumber(const std::string& title) const;
  // Digit handling: returns the item to play (its lines and the level may change).
  Dialog_item& check_numbers(Dialog_item& item);
  void delay_start_dialog();
  void restart_diag_number(Dialog_item& item);
  void start_cutscene();
  void open_door();
  void remove_unnecessary_items();

 private:
  item_ref pressed_;  // the press-button choice waiting for the end of the grab
};

}  // namespace game
