/*
 * Clip events call the operations, and frame_update counts time_to_clear down, clears the caption
 * and then either shows the next numbered key or ends the series.
 */
#include "engine/text/animation_set_loc_text.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/run.h"

namespace game {

void animation_set_loc_text::describe(platform::ClassBuilder<animation_set_loc_text>& c) {
  using A = animation_set_loc_text;
  c.field("text", &A::text)
      .field("auto_text_timing", &A::auto_text_timing)
      .field("time_to_clear", &A::time_to_clear)
      .field("auto_text", &A::auto_text)
      .field("max_auto_text", &A::max_auto_text)
      .field("i_auto", &A::i_auto)
      .field("auto_text_str", &A::auto_text_str)
      .op("set_text", &A::set_text)
      .op("set_autotext", &A::set_autotext)
      .op("set_max", &A::set_max)
      .op("clear_text", &A::clear_text);
}

void animation_set_loc_text::set_text(const std::string& key) {
  if (platform::UiText* t = text.get()) t->set_text(root::get_localized_text(key));
  // The voice is played even when no text is set. The sum must be above zero for the countdown to
  // run.
  time_to_clear = music_manager::play_voice(key, object().position()) + auto_text_timing;
}

void animation_set_loc_text::set_autotext(const std::string& key) {
  auto_text_str = key;
  auto_text = true;
  // The first line uses 1 directly, matching the i_auto that a finished series leaves behind.
  set_text(key + "1");
}

void animation_set_loc_text::clear_text() {
  if (platform::UiText* t = text.get()) t->set_text("");
}

void animation_set_loc_text::frame_update() {
  if (time_to_clear <= 0) return;
  time_to_clear -= run().delta_time();
  if (time_to_clear > 0) return;
  clear_text();
  // With key "a" and a maximum of 3, a1 is followed by a2 and a3, then i_auto returns to 1. A
  // maximum of 0 or 1 shows a1 alone.
  if (auto_text && i_auto < max_auto_text) {
    ++i_auto;
    set_text(auto_text_str + std::to_string(i_auto));
  } else {
    i_auto = 1;
    auto_text = false;
  }
}

MURKMOOR_REGISTER_COMPONENT(animation_set_loc_text)

}  // namespace game
