#pragma once
// The delete button of a used slot; it may only arm a confirmation button.
#include "platform/core/component.h"

namespace game {

class btn_saveslot;
class btn_confirm_deletefile;

class btn_delete_saveslot : public platform::Component {
  MURKMOOR_COMPONENT(btn_delete_saveslot, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_delete_saveslot>& c);

  platform::Ref<btn_saveslot> reset_obj;
  // When set, a click only arms it with this slot.
  platform::Ref<btn_confirm_deletefile> confirm_target;

  void pointer_click() override { click(); }
  void click();
};

}  // namespace game
