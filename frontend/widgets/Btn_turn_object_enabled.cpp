/*
 * A click deactivates one list of objects and then activates the other; with disable_on_mobile
 * set, the button's object is made inactive at creation.
 */
#include "frontend/widgets/Btn_turn_object_enabled.h"

#include "platform/input/input.h"

namespace game {

void Btn_turn_object_enabled::describe(platform::ClassBuilder<Btn_turn_object_enabled>& c) {
  c.field("enable_list", &Btn_turn_object_enabled::enable_list)
      .field("disable_list", &Btn_turn_object_enabled::disable_list)
      .field("disable_on_mobile", &Btn_turn_object_enabled::disable_on_mobile);
}

void Btn_turn_object_enabled::change_active(
    bool state, const std::vector<platform::Ref<platform::Object>>& list) {
  // Unset references are skipped, so a partly filled list still works.
  for (const auto& o : list)
    if (o) o->set_active(state);
}

void Btn_turn_object_enabled::on_create() {
  // Affects the button's own object, not the listed ones.
  if (disable_on_mobile) object().set_active(false);
}

void Btn_turn_object_enabled::pointer_click() {
  // Disabling first: an object in both lists ends active.
  change_active(false, disable_list);
  change_active(true, enable_list);
}

MURKMOOR_REGISTER_COMPONENT(Btn_turn_object_enabled)

}  // namespace game
