/*
 * Deletes the slot held in reset_obj, which btn_delete_saveslot fills when it arms this button;
 * while it is null, a click does nothing.
 */
#include "frontend/menu/btn_confirm_deletefile.h"

#include "frontend/menu/btn_saveslot.h"

namespace game {

void btn_confirm_deletefile::describe(platform::ClassBuilder<btn_confirm_deletefile>& c) {
  c.field("reset_obj", &btn_confirm_deletefile::reset_obj)
      .op("click", &btn_confirm_deletefile::click);
}

void btn_confirm_deletefile::click() {
  if (btn_saveslot* slot = reset_obj.get()) slot->delete_file();
}

MURKMOOR_REGISTER_COMPONENT(btn_confirm_deletefile)

}  // namespace game
