#pragma once
// The market's shop front: a plain gift shop until the vulture merchant has
// introduced himself, then his warlock trading shop, name and look line alike.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_shop : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_shop, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_shop>& c);

  std::string fake_name = "gift_shop";
  std::vector<std::string> fake_desc = {"gift_shop_exam"};
  std::string real_name = "warlock_trading_shop";
  std::vector<std::string> real_desc = {"warlock_trading_shop_exam"};

  void special_mouseenter_function() override;
};

}  // namespace game
