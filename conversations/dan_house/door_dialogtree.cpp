/*
 * Runs a branching phone-style conversation with a four-digit keypad, then a short cutscene once
 * the talk has been completed. create_tree lays out the levels, and check_branches_events opens
 * gated rows from recorded events. Every item started passes through start_dialog and
 * check_numbers, which collect digits, append the outcome's lines to the item and choose the next
 * level. When the talk ends with the completed event recorded, start_cutscene takes over and
 * continue_script plays one step per call. The digits, the entry mode and the door colour are kept
 * between items, so the order in which items are chosen matters.
 */
#include "conversations/dan_house/door_dialogtree.h"

#include <algorithm>

#include "conversations/kit/row_table.h"
#include "engine/characters/Game_Character.h"
#include "engine/characters/NodeGrid.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"

namespace game {

// The two operations are registered under the same names that invoke is given below, so a rename
// must be made in both places.
void door_dialogtree::describe(platform::ClassBuilder<door_dialogtree>& c) {
  using D = door_dialogtree;
  c.field("alpha_script", &D::alpha_script)
      .field("pathfinder_door", &D::pathfinder_door)
      .field("step_door", &D::step_door)
      .field("dan_center", &D::dan_center)
      .field("soundSource_volcontrol", &D::soundSource_volcontrol)
      .field("sfx_door_fade", &D::sfx_door_fade)
      .field("serial_number", &D::serial_number)
      .field("terminal_number", &D::terminal_number)
      .op("continue_script", &D::continue_script)
      .op("delay_start_dialog", &D::delay_start_dialog);
}

namespace {

// The lines of the "2" menu without its first, dh_door_2_1, which is the title of the row that
// first opens the menu. Rows that return to level "2" append these to repeat the options.
const std::vector<std::string> kToMenu2 = {"dh_door_2_2", "dh_door_2_3", "dh_door_2_4",
                                           "dh_door_2_5", "dh_door_2_6"};
const std::vector<std::string> kToMenu2c = {"dh_door_2c_1", "dh_door_2c_2", "dh_door_2c_3",
                                            "dh_door_2c_4", "dh_door_2c_5", "dh_door_2c_6"};
// For rows that drop back to level "none": the lines repeat the greeting's options from introb_2
// on.
const std::vector<std::string> kBackToStart = {"dh_door_2c_1", "dh_door_introb_2",
                                               "dh_door_introb_3"};
const std::vector<std::string> kWrongTerminal = {"dh_door_2c1_wrong_1", "dh_door_2c1_wrong_2"};

// The order matters: check_numbers takes the position plus one as the digit, so the first title
// enters 1 and the fourth enters 4.
const std::vector<std::string> kDigitTitles = {"dh_door_2b1xc1_1", "dh_door_2b1xc2_1",
                                               "dh_door_2b1xc3_1", "dh_door_2b1xc4_1"};

// Adds to the end of the item's lines and keeps what is there, so an item that is played again
// must be cut back first (see restart_diag_number).
void append(Dialog_item& item, const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    item.dialog_sequence.emplace_back(key, "talk", true, Talk_item::time_deff);
}

}  // namespace

// The columns are title, key prefix, first and last line, level, next level, branch, once-only,
// event to record, and extra lines played after the series. For example, dh_door_2a1c_1 is offered
// at "2a1", stays there and records cid_know_delamorte, which later opens dh_door_2c1c_1 at "2c1".
void door_dialogtree::create_tree() {
  // The two numbers double as branch names. Two rows share the title dh_door_2b1_1: the one under
  // the serial number leads towards the keypad, the one under the terminal number repeats a
  // message and returns to "none".
  const std::string& serial = serial_number;
  const std::string& terminal = terminal_number;
  // The serial keypad is reached through "2", "2b", "2b1", "2b1color", "2b1x" and "2b1xc"; the
  // terminal keypad through "2", "2c", "2c1" and "2b1xc". Both share the same digit rows, so
  // check_numbers has to remember which way the player came.
  std::vector<row_entry> rows = {
      as_starting({"dh_door_intro_1", "dh_door_intro_", 1, 17, "none", "exit", "none", true}),
      as_secondary_start({"dh_door_introb_1", "dh_door_introb_", 1, 3}),
      {"dh_door_1_1", "dh_door_1_", 1, 2, "none", "1"},
      {"dh_door_passc_1", "dh_door_passc_", 1, 1, "1", "exit", cid_know_pass, false, completed},
      {"dh_door_wrongpass_q_1_1",
       "dh_door_wrongpass_q_1_",
       1,
       1,
       "1",
       "exit",
       "none",
       false,
       "none",
       {"dh_door_wrongpass_a_1"}},
      {"dh_door_wrongpass_q_2_1",
       "dh_door_wrongpass_q_2_",
       1,
       1,
       "1",
       "exit",
       "none",
       false,
       "none",
       {"dh_door_wrongpass_a_1"}},
      {"dh_door_wrongpass_q_3_1",
       "dh_door_wrongpass_q_3_",
       1,
       1,
       "1",
       "exit",
       "none",
       false,
       "none",
       {"dh_door_wrongpass_a_1"}},
      {"dh_door_2_1", "dh_door_2_", 1, 6, "none", "2"},
      {"dh_door_2a_1", "dh_door_2a_", 1, 5, "2", "2a"},
      {"dh_door_2a1_1", "dh_door_2a1_", 1, 3, "2a", "2a1"},
      {"dh_door_2a1a_1", "dh_door_2a1a_", 1, 3, "2a1", "2c", "none", false, "none", kToMenu2c},
      {"dh_door_2a1b_1", "dh_door_2a1b_", 1, 13, "2a1", "2a1"},
      {"dh_door_2a1c_1", "dh_door_2a1c_", 1, 15, "2a1", "2a1", "none", false, cid_know_delamorte},
      {"dh_door_2a1d_1",
       "dh_door_2a1d_",
       1,
       2,
       "2a1",
       "2a",
       "none",
       false,
       "none",
       {"dh_door_2a_2", "dh_door_2a_3", "dh_door_2a_4", "dh_door_2a_5"}},
      {"dh_door_2a2_1", "dh_door_2a2_", 1, 9, "2a", "2a2"},
      {"dh_door_2a2_no1_1",
       "dh_door_2a2_no1_",
       1,
       1,
       "2a2",
       "none",
       "none",
       false,
       "none",
       {"dh_door_2a2_no_1"}},
      {"dh_door_2a2_no2_1",
       "dh_door_2a2_no2_",
       1,
       1,
       "2a2",
       "none",
       "none",
       false,
       "none",
       {"dh_door_2a2_no_1"}},
      {"dh_door_2a2_no3_1",
       "dh_door_2a2_no3_",
       1,
       1,
       "2a2",
       "none",
       "none",
       false,
       "none",
       {"dh_door_2a2_no_1"}},
      {"dh_door_2a2_yes_q",
       "dh_door_2a2_yes_",
       1,
       7,
       "2a2",
       "none",
       "none",
       false,
       "none",
       {"dh_door_2a2_no_1"}},
      {"dh_door_2a3_1", "dh_door_2a3_", 1, 6, "2a", "2a3"},
      {"dh_door_2a3a_1", "dh_door_2a3a_", 1, 4, "2a3", "2a3"},
      {"dh_door_2a3b_1", "dh_door_2a3b_", 1, 8, "2a3", "2a3"},
      {"dh_door_2a3c_1", "dh_door_2a3c_", 1, 21, "2a3", "exit", "none", false, cid_know_mr_sabado},
      {"dh_door_2a4_1", "dh_door_2a4_", 1, 1, "2a", "2", "none", false, "none", kToMenu2},
      {"dh_door_2b_1", "dh_door_2b_", 1, 3, "2", "2b"},
      {"dh_door_2b1_1", "dh_door_2b1_", 1, 2, "2b", "2b1", serial},
      {"dh_door_2b1_1",
       "dh_door_2b1_",
       1,
       1,
       "2b",
       "none",
       terminal,
       false,
       "none",
       {"portaldoor_repeat_central_number_1", "portaldoor_repeat_central_number_2",
        "portaldoor_repeat_central_number_3", "portaldoor_repeat_central_number_4",
        "portaldoor_repeat_central_number_5", "portaldoor_repeat_central_number_6",
        "front_castle_dan_teapot_diag1_respuesta_5_2_c", "portaldoor_repeat_central_number_8"}},
      {"dh_door_2b1a_1",
       "dh_door_2b1a_",
       1,
       1,
       "2b1",
       "2b1color",
       "none",
       false,
       "none",
       {"dh_door_2b1x_2"}},
      {"dh_door_2b1b_1",
       "dh_door_2b1b_",
       1,
       1,
       "2b1",
       "2b1color",
       "none",
       false,
       "none",
       {"dh_door_2b1x_2"}},
      {"dh_door_2b1c_1",
       "dh_door_2b1c_",
       1,
       1,
       "2b1",
       "2b1color",
       "none",
       false,
       "none",
       {"dh_door_2b1x_2"}},
      {"dh_door_2b1_grey_1",
       "dh_door_2b1_grey_",
       1,
       1,
       "2b1color",
       "2b1x",
       "none",
       false,
       "none",
       {"dh_door_2b1_x_1", "dh_door_2b1_x_2"}},
      {"dh_door_2b1_red_1",
       "dh_door_2b1_red_",
       1,
       1,
       "2b1color",
       "2b1x",
       "none",
       false,
       "none",
       {"dh_door_2b1_x_1", "dh_door_2b1_x_2"}},
      {"dh_door_2b1_black_1",
       "dh_door_2b1_black_",
       1,
       1,
       "2b1color",
       "2b1x",
       "none",
       false,
       "none",
       {"dh_door_2b1_x_1", "dh_door_2b1_x_2"}},
      {"dh_door_2b1xa_1", "dh_door_2b1xa_", 1, 5, "2b1x", "none", "none", false, "none",
       kBackToStart},
      {"dh_door_2b1xb_1", "dh_door_2b1xb_", 1, 2, "2b1x", "none", "none", false, "none",
       kBackToStart},
      {"dh_door_2b1xc_1", "dh_door_2b1xc_", 1, 1, "2b1x", "2b1xc"},
      {"dh_door_2b1xc1_1", "dh_door_2b1xc1_", 1, 1, "2b1xc", "2b1xc"},
      {"dh_door_2b1xc2_1", "dh_door_2b1xc2_", 1, 1, "2b1xc", "2b1xc"},
      {"dh_door_2b1xc3_1", "dh_door_2b1xc3_", 1, 1, "2b1xc", "2b1xc"},
      {"dh_door_2b1xc4_1", "dh_door_2b1xc4_", 1, 1, "2b1xc", "2b1xc"},
      {"dh_door_2b2_1", "dh_door_2b2_", 1, 3, "2b", "2c", "none", false, "none", kToMenu2c},
      {"dh_door_2b3_1", "dh_door_2b3_", 1, 2, "2b", "2", "none", false, "none", kToMenu2},
      {"dh_door_2a3_1", "dh_door_2a3_", 1, 1, "2", "2c", "none", false, "none", kToMenu2c},
      {"dh_door_2a4_1",
       "dh_door_2a4_",
       1,
       1,
       "2",
       "none",
       "none",
       false,
       "none",
       {"dh_door_introb_2", "dh_door_introb_3"}},
      {"dh_door_2c1_1", "dh_door_2c1_", 1, 2, "2c", "2c1"},
      {"dh_door_2c2_1", "dh_door_2c2_", 1, 3, "2c", "2", "none", false, "none", kToMenu2},
      {"dh_door_2c1a_q_1", "dh_door_2c1a_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1b_q_1", "dh_door_2c1b_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1c_1", "dh_door_2c1c_", 1, 2, "2c1", "2b1xc", cid_know_delamorte},
      {"dh_door_2c1d_q_1", "dh_door_2c1d_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1e_q_1", "dh_door_2c1e_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1f_q_1", "dh_door_2c1f_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1g_q_1", "dh_door_2c1g_q_", 1, 1, "2c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1c1a_1", "dh_door_2c1c1a_", 1, 1, "2c1c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1c1b_1", "dh_door_2c1c1b_", 1, 1, "2c1c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2c1c1c_1",
       "dh_door_2c1c1c_",
       1,
       1,
       "2c1c1",
       "none",
       cid_know_mr_sabado,
       false,
       cid_know_pass,
       {"dh_door_2c1_correct_1", "dh_door_2c1_correct_2", "dh_door_2c1_correct_3",
        "dh_door_2c1_correct_4"}},
      {"dh_door_2c1c1d_1", "dh_door_2c1c1d_", 1, 1, "2c1c1", "2c", "none", false, "none",
       kWrongTerminal},
      {"dh_door_2a3d_1", "dh_door_hangup_sound_", 1, 1, any_level, "exit"},
  };
  build_rows(to_rows(rows));
}

// Turns recorded events into open branches, after the base class has done its own check. The
// branch names equal the event names, except for the two numbers.
void door_dialogtree::check_branches_events() {
  Dialog_tree::check_branches_events();
  if (root::get_event(cid_know_mr_sabado)) set_branch(cid_know_mr_sabado, true);
  if (root::get_event(cid_know_delamorte)) set_branch(cid_know_delamorte, true);
  // Picks which of the two rows titled dh_door_2b1_1 to open: the serial one until
  // terminal_number_reset is recorded, the terminal one from then on.
  set_branch(root::get_event(terminal_number_reset) ? terminal_number : serial_number, true);
  if (root::get_event(cid_know_pass)) set_branch(cid_know_pass, true);
}

bool door_dialogtree::check_if_diag_is_pressNumber(const std::string& title) const {
  return std::find(titles_press_button.begin(), titles_press_button.end(), title) !=
         titles_press_button.end();
}

// Notes the door colour, then either starts the item at once or, for a keypad press, plays the
// grab first and leaves the start to delay_start_dialog. Both ways go through check_numbers before
// the base class starts the item.
void door_dialogtree::start_dialog(Dialog_item& _diag) {
  if (_diag.title == "dh_door_2b1_grey_1") door_color = "ok";
  // The other two colours clear the mark, so an earlier choice of grey doesn't count on a later
  // attempt.
  if (_diag.title == "dh_door_2b1_red_1" || _diag.title == "dh_door_2b1_black_1")
    door_color.clear();
  Game_Character* player = root::state().player_script.get();
  // Without a player there is nothing to animate, and the item starts immediately below.
  if (check_if_diag_is_pressNumber(_diag.title) && player) {
    // The chosen item, kept alive while the grab plays.
    pressed_ = selected_item && selected_item.get() == &_diag ? selected_item : nullptr;
    // Set only when the item passed in is the selected one, since that is the reference that can
    // keep it alive. Any other item starts without the grab.
    if (pressed_) {
      player->clean_character_actions();
      player->animate("grab");
      // Half a second for the grab. The return keeps the item from being started twice, now and
      // again by the delayed call.
      invoke("delay_start_dialog", 0.5f);
      return;
    }
  }
  Dialog_tree::start_dialog(check_numbers(_diag));
}

// Second half of a keypad press. A call with nothing pending returns without effect, and a player
// that has gone in the meantime skips only the animation.
void door_dialogtree::delay_start_dialog() {
  // The local reference holds the item for the rest of the call, while pressed_ is emptied before
  // the base class runs and may lead to another press.
  item_ref item = std::move(pressed_);
  pressed_ = nullptr;
  if (!item) return;
  if (Game_Character* player = root::state().player_script.get()) player->animate("end_grab");
  Dialog_tree::start_dialog(check_numbers(*item));
}

// Cuts the item back to its title line. check_numbers appends the outcome to the item itself, so
// without this a digit pressed again would also replay the lines of an earlier attempt.
void door_dialogtree::restart_diag_number(Dialog_item& item) {
  item.dialog_sequence = {Talk_item(item.title, "talk", true, Talk_item::time_deff)};
}

// Watches each item that starts and returns the same item, possibly with lines added. Keypad entry
// rows reset the state, digit rows add to it, and the fourth digit settles the attempt; other
// items leave the digits as they are.
Dialog_item& door_dialogtree::check_numbers(Dialog_item& item) {
  // The two ways in set the mode and drop leftover digits, so a half-entered number doesn't run
  // into the next one.
  if (item.title == "dh_door_2c1c_1") {
    reseting_central_number = false;
    numbers.clear();
  } else if (item.title == "dh_door_2b1_1") {
    reseting_central_number = true;
    numbers.clear();
  }
  // Pressing dh_door_2b1xc3_1 matches index 2 and appends "3". Numbers can therefore hold only the
  // digits 1 to 4.
  for (std::size_t d = 0; d < kDigitTitles.size(); ++d) {
    if (item.title != kDigitTitles[d]) continue;
    numbers += std::to_string(d + 1);
    restart_diag_number(item);
  }
  // Up to the third digit the item goes out with just its title line, and the digit rows' own next
  // level keeps the player at "2b1xc".
  if (numbers.size() < 4) return item;
  platform::Log& log = run().log();
  log.info("number: " + numbers);
  if (reseting_central_number) {
    log.info("SERIAL number finish entering...");
    // Both the number and the grey door are needed. The right number with another colour takes the
    // incorrect path.
    if (numbers == serial_number && door_color == "ok") {
      log.info("code correct!");
      // From the next branch check this event opens the terminal row in place of the serial row.
      root::add_event(terminal_number_reset);
      append(item, {"dh_door_2b1xc_ok_2", "dh_door_2b1xc_ok_3", "dh_door_2b1xc_ok_4",
                    "dh_door_2b1xc_ok_5", "dh_door_2c_1", "dh_door_introb_2", "dh_door_introb_3"});
      // The outcome sets the level here, because all digit rows name "2b1xc" as their next level.
      // Serial success goes to "none" and failure to "2b1x".
      actual_level = "none";
    } else {
      log.info("code incorrect!");
      append(item, {"dh_door_2b1xc_wrong_2"});
      actual_level = "2b1x";
    }
  } else {
    log.info("terminal number finish entering...");
    // The door colour plays no part here. Success goes to "2c1c1", where the correct answer is
    // open only with cid_know_mr_sabado recorded; failure goes back to "2c".
    if (numbers == terminal_number) {
      log.info("code correct!");
      root::add_event(terminal_number_reset);
      append(item, {"dh_door_2c1c1_2", "dh_door_2c1c1_3"});
      actual_level = "2c1c1";
    } else {
      log.info("code incorrect!");
      append(item, kWrongTerminal);
      actual_level = "2c";
    }
  }
  // Empties the digits after either outcome, so the next press begins a new number instead of
  // adding a fifth digit.
  numbers.clear();
  return item;
}

// The base class ends the talk first, so the cutscene blocks input after that work and not before
// it. The test is on the recorded event, which the row dh_door_passc_1 sets.
void door_dialogtree::end_conversation() {
  Dialog_tree::end_conversation();
  if (root::get_event(completed)) start_cutscene();
}

void door_dialogtree::open_door() {
  if (platform::Object* fader = alpha_script.get()) fader->set_active(true);
  if (sfx_door_fade) music_manager::play_sound(sfx_door_fade);
}

// Blocks input, opens the door and registers this object as the current director. The first step
// is scheduled here; continue_script doesn't schedule the following ones itself.
void door_dialogtree::start_cutscene() {
  root::set_Input_blocked(true);
  open_door();
  if (platform::Animator* fade = soundSource_volcontrol.get()) fade->set_trigger("go");
  // Gives the player the grid for the doorway before the walk in step 1. With no grid set, the
  // player keeps the present one.
  if (Game_Character* player = root::state().player_script.get())
    if (NodeGrid* grid = pathfinder_door.get()) player->PathFinder = grid;
  root::state().current_cutscene_director = this;
  // Reset before the call is scheduled, so continue_script begins with step 0, 1.5 seconds later.
  step = 0;
  invoke("continue_script", 1.5f);
}

void door_dialogtree::remove_unnecessary_items() {
  root::remove_item("glas_fernet", 1);
}

// Plays one step per call: speech, the walk to the door, more speech, the fade with the last line,
// and the scene change. Calls after step 4 do nothing.
void door_dialogtree::continue_script() {
  Game_Character* player = root::state().player_script.get();
  // The counter moves on before the step runs, so a call made from within a step would get the
  // next one and not repeat this one.
  const int now = step++;
  switch (now) {
    case 0:
      root::create_player_monologe({"dh_door_passc_2", "dh_door_passc_3"});
      break;
    case 1:
      if (player) {
        // The player becomes the director's target before the walk starts, so the link is in place
        // whenever the walk ends.
        player->set_as_director_target();
        player->walk_to(step_door.get(), false);
      }
      break;
    case 2:
      root::create_player_monologe(
          {"dh_door_passc_4", "dh_door_passc_5", "dh_door_passc_6", "dh_door_passc_7"});
      break;
    case 3:
      if (platform::Object* fader = alpha_script.get())
        fader->send_message("set_target_alpha", platform::Arg(1.0f));
      if (sfx_door_fade) music_manager::play_sound(sfx_door_fade);
      if (platform::Animator* fade = soundSource_volcontrol.get()) fade->set_trigger("go");
      root::create_player_monologe({"dh_door_passc_end"});
      break;
    case 4:
      // The item is taken away before the change to the next scene is requested.
      remove_unnecessary_items();
      root::set_screen_fade();
      root::change_scene("part6_title", true, true);
      break;
    default:
      break;
  }
}

// Turns the player during three lines of the opening: 5 and 15 towards Dan, 9 towards the door. It
// tests the current line on each update, so the turn is requested again for as long as that line
// is showing. Nothing happens while no one is talking or the player is absent.
void door_dialogtree::frame_update() {
  floating_text_manager* lines = root::state().text_manager.get();
  Game_Character* player = root::state().player_script.get();
  if (!lines || !lines->talking || !player) return;
  const std::string line = lines->get_current_line();
  if (line == "dh_door_intro_5" || line == "dh_door_intro_15") {
    if (platform::Object* dan = dan_center.get()) player->look_at(dan);
  } else if (line == "dh_door_intro_9") {
    if (platform::Object* door = step_door.get()) player->look_at(door);
  }
}

MURKMOOR_REGISTER_COMPONENT(door_dialogtree)

}  // namespace game
