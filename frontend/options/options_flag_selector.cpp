/*
 * Polls a language index in the root state and swaps the sprite when it changes.
 */
#include "frontend/options/options_flag_selector.h"

#include "engine/root/root.h"

namespace game {

void options_flag_selector::describe(platform::ClassBuilder<options_flag_selector>& c) {
  c.field("flags", &options_flag_selector::flags)
      .field("text_flag", &options_flag_selector::text_flag);
}

void options_flag_selector::scene_start() {
  // Fetched before the first check: last_indx moves on even without a renderer, and that flag
  // would then not be put up.
  sp_render = get_component<platform::SpriteRenderer>();
  check_flag_change();
}

void options_flag_selector::check_flag_change() {
  const root_state& s = root::state();
  const int index = text_flag ? s.language_selected : s.voice_selected;
  flag_indx = index;
  // With 4 flags, index 4 or -1 keeps the old sprite.
  if (index < 0 || index >= static_cast<int>(flags.size()) || index == last_indx) return;
  last_indx = index;
  if (platform::SpriteRenderer* renderer = sp_render.get())
    renderer->set_sprite(flags[static_cast<std::size_t>(index)]);
}

MURKMOOR_REGISTER_COMPONENT(options_flag_selector)

}  // namespace game
