#pragma once
// The named commands of a play, each turned into the taps a player makes
// through the pointer router at the current scene's camera. Before each tap
// the command asks the router what a press at that point reaches, so a target
// that is missing, inactive, covered or out of reach stops the play with what
// was found there instead.
#include <functional>
#include <string>

#include "platform/core/math.h"
#include "play_driver.h"

namespace platform {
class Run;
class Object;
}  // namespace platform

namespace game {
class Inventory_bh;
class item_inventory_bh;
class verb_menu;
}  // namespace game

namespace app {

class PlayCommands {
 public:
  PlayCommands(platform::Run& run, PlayDriver& driver);

  // tap NAME: the centre of the object's collider (or interface rectangle).
  StepResult tap(const std::string& name);
  // look, use ("grab") or talk NAME: the hotspot, then the verb menu's button.
  StepResult verb(const std::string& verb, const std::string& name);
  // use ITEM on NAME: open the inventory, page to the item, select it, tap NAME.
  StepResult use_item(const std::string& item, const std::string& name);
  // combine ITEM with ITEM: select the first, then tap the second's slot.
  StepResult combine(const std::string& first, const std::string& second);
  // examine ITEM: open the inventory, page to the item, tap its slot's examine
  // button (nothing may be selected: a selected item is put back first).
  StepResult examine(const std::string& item);
  // choose KEY: waits for the choices, then taps the one whose text key is KEY.
  StepResult choose(const std::string& key);
  // skip: waits for a line, then taps the click catcher, which skips it.
  StepResult skip();
  // type TEXT into NAME: taps the input field, then its text becomes TEXT.
  StepResult type(const std::string& text, const std::string& name);

 private:
  enum class Wait { met, timed_out, cut_short };
  // Frames until `done` holds, for at most `seconds` of game time.
  Wait wait_for(const std::function<bool()>& done, double seconds);

  // An active object by name or path, or why there is none.
  platform::Object* find(const std::string& name, std::string& problem);
  // Taps the object at its tap point, once the router says the press reaches it.
  StepResult tap_object(const platform::Object& target, const std::string& label);
  StepResult tap_verb_button(game::verb_menu& menu, const std::string& verb);
  // Opens the panel, pages to the item and taps its slot.
  StepResult tap_slot(game::Inventory_bh& panel, const std::string& item);
  // Opens the panel and pages to the item; `slot` is its slot there.
  StepResult page_to(game::Inventory_bh& panel, const std::string& item,
                     game::item_inventory_bh*& slot);
  StepResult open_panel(game::Inventory_bh& panel);
  StepResult close_panel_over(game::Inventory_bh& panel, const platform::Object& target,
                              const std::string& label);
  StepResult panel_ready(game::Inventory_bh*& panel);
  std::string held_items() const;

  platform::Run& run_;
  PlayDriver& driver_;
};

}  // namespace app
