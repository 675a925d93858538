/*
 * A click moves either the voice or the text selection in the shared root state, refreshes what
 * depends on it, and then saves the preferences.
 */
#include "engine/text/btn_change_language.h"

#include "engine/names/constNames.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/run.h"

namespace game {

namespace {
int step(int value, int count, bool forward) {
  // With a count of 6, forward from 5 gives 0 and back from 0 gives 5.
  if (forward) return value + 1 >= count ? 0 : value + 1;
  return value - 1 < 0 ? count - 1 : value - 1;
}
}  // namespace

void btn_change_language::describe(platform::ClassBuilder<btn_change_language>& c) {
  c.field("change_voice", &btn_change_language::change_voice)
      .field("next_language", &btn_change_language::next_language);
}

void btn_change_language::pointer_click() {
  root_state& s = root::state();
  if (change_voice) {
    s.voice_selected =
        step(s.voice_selected, static_cast<int>(constNames::voice_folders.size()), next_language);
    music_manager::clean_voice_buffer();
  } else {
    s.language_selected = step(s.language_selected, constNames::lang_max, next_language);
    // The list is rebuilt on each click, after the selection has changed, so that the texts found
    // now are the ones relocalized.
    array_active_texts.clear();
    for (localize_text* t : run().find_objects_of_type<localize_text>())
      array_active_texts.emplace_back(t);
    for (auto& t : array_active_texts)
      if (t) t->relocalize();
  }
  // Saved last, so the new selection is already in the state.
  root::save_gameplay_pref();
}

MURKMOOR_REGISTER_COMPONENT(btn_change_language)

}  // namespace game
