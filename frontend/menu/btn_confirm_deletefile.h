#pragma once
// The confirmation button a slot's delete button arms.
#include "platform/core/component.h"

namespace game {

class btn_saveslot;

class btn_confirm_deletefile : public platform::Component {
  MURKMOOR_COMPONENT(btn_confirm_deletefile, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_confirm_deletefile>& c);

  platform::Ref<btn_saveslot> reset_obj;

  void pointer_click() override { click(); }
  void click();
};

}  // namespace game
