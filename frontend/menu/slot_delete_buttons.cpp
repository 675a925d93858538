/*
 * Implements slot deletion in one or two clicks. The delete button passes its slot to the
 * confirmation button if it has one, and otherwise deletes directly.
 */
#include "frontend/menu/slot_delete_buttons.h"

#include "frontend/menu/btn_saveslot.h"

namespace game {

void btn_delete_saveslot::describe(platform::ClassBuilder<btn_delete_saveslot>& c) {
  c.field("reset_obj", &btn_delete_saveslot::reset_obj)
      .field("confirm_target", &btn_delete_saveslot::confirm_target)
      .op("click", &btn_delete_saveslot::click);
}

void btn_delete_saveslot::click() {
  if (btn_confirm_deletefile* confirm = confirm_target.get()) {
    confirm->reset_obj = reset_obj;
    // Stops here so that arming never deletes; the confirmation button's own click does that.
    return;
  }
  if (btn_saveslot* slot = reset_obj.get()) slot->delete_file();
}

void btn_confirm_deletefile::describe(platform::ClassBuilder<btn_confirm_deletefile>& c) {
  c.field("reset_obj", &btn_confirm_deletefile::reset_obj)
      .op("click", &btn_confirm_deletefile::click);
}

void btn_confirm_deletefile::click() {
  // Null until a delete button has armed it, unless the content sets the field.
  if (btn_saveslot* slot = reset_obj.get()) slot->delete_file();
}

MURKMOOR_REGISTER_COMPONENT(btn_delete_saveslot)
MURKMOOR_REGISTER_COMPONENT(btn_confirm_deletefile)

}  // namespace game
