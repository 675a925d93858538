/*
 * Chooses the name and look lines anew on each call of special_mouseenter_function instead of once
 * at scene start, so a merchant_intro_1 event recorded while the scene is open shows at the next
 * call.
 */
#include "scene_objects/underworld/market/Interactable_shop.h"

#include "engine/root/root.h"

namespace game {

void Interactable_shop::describe(platform::ClassBuilder<Interactable_shop>& c) {
  c.field("fake_name", &Interactable_shop::fake_name)
      .field("fake_desc", &Interactable_shop::fake_desc)
      .field("real_name", &Interactable_shop::real_name)
      .field("real_desc", &Interactable_shop::real_desc);
}

void Interactable_shop::special_mouseenter_function() {
  const bool known = root::get_event("merchant_intro_1");
  display_name = known ? real_name : fake_name;
  look_dialog = known ? real_desc : fake_desc;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_shop)

}  // namespace game
