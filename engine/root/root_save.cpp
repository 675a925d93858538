// root's saving operations and the gameplay preferences.
#include "engine/characters/Game_Character.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/hooks/story_hooks.h"
#include "engine/names/constNames.h"
#include "engine/names/preference_keys.h"
#include "engine/root/root.h"
#include "engine/saves/saveload_bh.h"
#include "platform/run.h"
#include "platform/services/preferences.h"

namespace game {

namespace {

platform::Run& the_run() {
  return platform::Run::current();
}

// The engine's time since launch, whole seconds.
int whole_seconds() {
  // The cast drops the fraction: 59.9 seconds reads as 59.
  return static_cast<int>(the_run().time());
}

// Valid indices run from 0 to count - 1; with a count of 3, both 3 and -1 give the fallback.
int index_or_default(int value, int count, int fallback) {
  return value >= 0 && value < count ? value : fallback;
}

}  // namespace

// Stamps the current game, copies it into its slot and writes the slots out. The origin "end"
// skips the stamping and the snapshot but still calls Save.
void root::save_game(std::string_view origin) {
  root_state& s = state();
  Game& g = saveload_bh::get_currentGame();
  // Must come before the snapshot, which would otherwise be taken before the player's position was
  // brought up to date.
  if (Game_Character* player = s.player_script.get()) player->update_save_position();
  // Kept because the flag is cleared before the write, and a failed write has to put the old value
  // back.
  const bool was_changed = g.change;
  if (origin != "end") {
    g.pantalla_actual = the_run().scenes().active_scene_name();
    g.save_date();
    g.save_time_played(whole_seconds() - s.time_start_sesion);
    // Cleared ahead of the snapshot because change is itself one of the saved fields; otherwise
    // the stored record would come back marked as changed.
    g.change = false;
    saveload_bh::take_snapshot(saveload_bh::state().current_save);
  }
  if (saveload_bh::Save()) {
    s.save_failing = false;
  } else {
    // The progress is not on disk: the next automatic save must try again.
    g.change = was_changed;
    // Only the first failure of a row is logged; a successful save resets save_failing and so
    // allows the next message.
    if (!s.save_failing)
      the_run().log().error("the game could not be saved; it is tried again at the next save");
    s.save_failing = true;
  }
  // Restarts the session count even after a failed write, because the seconds are already added to
  // the game in memory. A session begun at 100 and saved at 160 adds 60; a save at 200 then adds
  // 40, not 100.
  s.time_start_sesion = whole_seconds();
  story_hooks::call_save(saveload_bh::state().current_save, g.pantalla_actual, origin);
}

void root::try_auto_save() {
  // The save is asked for by name 0.1 seconds later rather than made inside the caller. Without a
  // root object the request is dropped.
  if (root* host = state().instance.get()) host->invoke("auto_save", 0.1f);
}

// Every early return leaves change set and schedules nothing, so progress refused during a
// cutscene, dialogue or input block waits until another call finds the game free.
void root::auto_save() {
  root_state& s = state();
  if (s.debug_game) return;
  if (!saveload_bh::get_currentGame().change) return;
  if (s.current_cutscene_director) return;
  if (s.current_dialog_tree) return;
  if (Input_blocked()) return;
  save_game("auto_save");
}

// Puts the values into the preferences without flushing them; save_player_prefs does that as a
// separate step.
void root::save_gameplay_pref() {
  root_state& s = state();
  platform::Preferences& prefs = the_run().prefs();
  prefs.set_int(pref::voice_language, s.voice_selected);
  prefs.set_int(pref::text_language, s.language_selected);
  prefs.set_int(pref::subtitles, s.subtitles_on ? 1 : 0);
}

void root::load_gameplay_pref() {
  root_state& s = state();
  platform::Preferences& prefs = the_run().prefs();
  // A forced language keeps the indices already in state, and the stored ones are not even read.
  if (!s.debug_force_language) {
    // A stored index the game has no language for reads as the default.
    s.voice_selected = index_or_default(
        prefs.get_int(pref::voice_language, pref::default_voice_language),
        static_cast<int>(constNames::voice_folders.size()), pref::default_voice_language);
    s.language_selected =
        index_or_default(prefs.get_int(pref::text_language, pref::default_text_language),
                         constNames::lang_max, constNames::DEFAULT_LANGUAGE);
  }
  s.subtitles_on = prefs.get_int(pref::subtitles, pref::default_subtitles) != 0;
  // Has to follow the read, which would otherwise overwrite the forced value.
  if (s.debug_force_subtitles_on) s.subtitles_on = true;
}

void root::save_player_prefs() {
  the_run().prefs().flush();
}

}  // namespace game
