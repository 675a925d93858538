#pragma once
// The executable's input script: one command a line, run in order; '#' starts a
// comment. Times are game seconds. Points are screen pixels from the bottom-left
// corner, or world units (taken to the screen through the main camera). Named
// commands tap what a player would tap to reach their target; expectations
// check what the story shows. docs/input-script.md describes every command.
//   wait 0.5                        let half a second pass
//   at 3                            wait until the game time is 3 s
//   tap 960 540                     press and release at a screen point
//   tap world 1.5 -2                the same at a world point
//   drag screen 100 100 400 100 over 0.5   press, move there over 0.5 s, release
//   key escape                      press and release a named key
//   wait until idle [within 20]     until the game waits for the player, for 1 s
//   tap slot0                       the centre of an object's collider
//   look lamp | use lamp | talk gio the hotspot, then the verb menu's button
//   use rusty_chain on oil_barrel   the inventory's taps, then the hotspot
//   combine feather with clam_ink   the inventory's taps for both items
//   examine biology_book            the inventory's taps, then the slot's examine button
//   choose gio_d_1                  the shown choice with that text key
//   skip                            the tap that skips the line now showing
//   type cid into filter            taps the input field, then types the text
//                                   over what it held ("type into NAME" empties it)
//   expect scene cid_hall           (and event, no event, item, no item, line,
//                                   input free, save)
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace app {

struct Expectation {
  enum class Kind {
    scene,
    event,
    no_event,
    item,
    no_item,
    line,
    input_free,
    save
  } kind = Kind::scene;
  std::string name;          // scene, event, item or line key
  std::optional<int> count;  // item: the count held; save: the slot
};

struct ScriptStep {
  enum class Kind {
    wait,
    at,
    tap,
    drag,
    key,
    idle,
    tap_object,  // tap NAME
    verb,        // look, use, talk NAME
    use_item,    // use ITEM on NAME
    combine,     // combine ITEM with ITEM
    examine,     // examine ITEM
    choose,
    skip,
    type,  // type TEXT into NAME
    expect,
  } kind = Kind::wait;
  int line = 0;
  std::string text;  // the command as written, for messages
  bool world = false;
  platform::Vec2 from, to;
  double seconds = 0;  // wait, at, drag's duration, idle's bound
  std::string key;     // key name; choice key
  std::string name;    // the object named
  std::string item, other_item;
  std::string typed;  // type: the text
  std::string verb;   // "grab", "look" or "talk"
  Expectation expect;
};

// "" when fine, else "line N: ..." for the first bad line.
std::string parse_script(std::string_view text, std::vector<ScriptStep>& out);

}  // namespace app
