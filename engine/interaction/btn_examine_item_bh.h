#pragma once
// A slot's examine button: "Examine <item>" in the pointer label; a tap speaks
// the item's description.
#include <string>

#include "platform/core/component.h"

namespace game {

class item_inventory_bh;

class btn_examine_item_bh : public platform::Component {
  MURKMOOR_COMPONENT(btn_examine_item_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<btn_examine_item_bh>& c);

  platform::Ref<item_inventory_bh> parent;

  std::string label() const;
  void pointer_enter() override;
  void pointer_exit() override;
  void pointer_click() override;
};

}  // namespace game
