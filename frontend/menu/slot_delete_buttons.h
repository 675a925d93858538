#pragma once
// The delete button of a used slot, and the confirmation button it may arm.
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

class btn_confirm_deletefile : public platform::Component {
  MURKMOOR_COMPONENT(btn_confirm_deletefile, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_confirm_deletefile>& c);

  platform::Ref<btn_saveslot> reset_obj;

  void pointer_click() override { click(); }
  void click();
};

}  // namespace game
