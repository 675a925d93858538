#include "engine/interaction/inventory_mouse_Exit_bh.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/root/root.h"

namespace game {

void inventory_mouse_Exit_bh::describe(platform::ClassBuilder<inventory_mouse_Exit_bh>& c) {
  c.op("click_exit", &inventory_mouse_Exit_bh::click_exit);
}

void inventory_mouse_Exit_bh::pointer_click() {
  object().send_message("click_exit");
}

void inventory_mouse_Exit_bh::click_exit() {
  // The panel itself answers the message when it shares this object.
  if (get_component<Inventory_bh>()) return;
  if (Inventory_bh* panel = root::state().inventory.get()) panel->click_exit();
}

MURKMOOR_REGISTER_COMPONENT(inventory_mouse_Exit_bh)

}  // namespace game
