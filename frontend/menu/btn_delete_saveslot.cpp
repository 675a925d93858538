/*
 * Either hands its slot to a confirmation button or, when none is set, deletes the slot at once.
 */
#include "frontend/menu/btn_delete_saveslot.h"

#include "frontend/menu/btn_confirm_deletefile.h"
#include "frontend/menu/btn_saveslot.h"

namespace game {

void btn_delete_saveslot::describe(platform::ClassBuilder<btn_delete_saveslot>& c) {
  c.field("reset_obj", &btn_delete_saveslot::reset_obj)
      .field("confirm_target", &btn_delete_saveslot::confirm_target)
      .op("click", &btn_delete_saveslot::click);
}

void btn_delete_saveslot::click() {
  if (btn_confirm_deletefile* confirm = confirm_target.get()) {
    // Each click overwrites the target, so the confirmation acts on the slot armed last.
    confirm->reset_obj = reset_obj;
    return;
  }
  if (btn_saveslot* slot = reset_obj.get()) slot->delete_file();
}

MURKMOOR_REGISTER_COMPONENT(btn_delete_saveslot)

}  // namespace game
