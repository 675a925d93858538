/*
 * Puts an outline and a shadow on the text component beside it, with sizes and colour from the
 * shared root state; without such a text it does nothing.
 */
#include "frontend/widgets/set_text_outline_and_shadow.h"

#include "engine/root/root.h"
#include "platform/ui/ui_text.h"

namespace game {

void set_text_outline_and_shadow::describe(platform::ClassBuilder<set_text_outline_and_shadow>& c) {
  c.op("set_effects", &set_text_outline_and_shadow::set_effects);
}

void set_text_outline_and_shadow::set_effects() {
  auto* text = get_component<platform::UiText>();
  if (!text) return;
  const root_state& s = root::state();
  // Read now: later changes of the class-wide values do not reach this text.
  float outline = static_cast<float>(s.outline_level);
  float shadow = static_cast<float>(s.shadow_level);
  text->set_outline(true);
  // The minus turns the offset the other way on y: a level of 2 gives {2, -2}, and the shadow
  // follows the same pattern.
  text->set_outline_distance({outline, -outline});
  text->set_outline_color(s.outline_color);
  text->set_shadow(true);
  text->set_shadow_distance({shadow, -shadow});
  text->set_shadow_color(s.outline_color);
}

MURKMOOR_REGISTER_COMPONENT(set_text_outline_and_shadow)

}  // namespace game
