/*
 * Moves the game from one scene to the next and picks the music to match. change_scene optionally
 * clears scene-level state, resets the inventory, and then either hands the name to the fade
 * overlay or goes straight to confirm_scene_change. That in turn starts loadscene as a routine on
 * root's object, which loads, selects the music and clears the overlay. If the overlay or root's
 * object is missing, a plainer path is taken so the change still happens. The two ways back to the
 * main menu set up shared state first and then use the same path.
 */
#include "engine/root/root_scene_changes.h"

#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/scenes/scene_music.h"
#include "engine/scenes/screen_fade_bh.h"
#include "engine/sound/music_manager.h"
#include "platform/run.h"

namespace game {

namespace {

platform::Run& run() {
  return platform::Run::current();
}

// The scene-level state goes before the old scene's objects do, so the new
// scene's speakers and markers register afresh.
void clean_level() {
  // Clears references in the shared state that belong to the old scene, including the buffered
  // interactable, so no pending action points at an object about to go.
  root_state& s = root::state();
  if (floating_text_manager* text = s.text_manager.get()) text->clean_manager();
  s.current_cutscene_director = nullptr;
  s.buffered_interactable = nullptr;
  if (Mouse_pointer_bh* pointer = s.mouse_pointer.get()) {
    pointer->display_exit(false, nullptr, 0, false, false);
    pointer->display_selected_item(nullptr, 0, false, false);
  }
  s.hotspot_list = {};
  s.scene_actors = {};
  music_manager::clean_voice_buffer();
}

}  // namespace

void root_scene_changes::change_scene(const std::string& name, bool clean_level_, bool with_fade) {
  if (clean_level_) clean_level();
  // Runs for every change, with or without clean_level_, and before the fade or load begins.
  if (Inventory_bh* inventory = root::state().inventory.get()) inventory->reset_change_screen();
  if (with_fade)
    end_scene(name);
  else
    confirm_scene_change(name);
}

void root_scene_changes::set_screen_fade(float blacktime, float slow_fadein, float slow_fadeout) {
  screen_fade_bh_state& f = screen_fade_bh::state();
  // These land in the overlay's shared state, so they must be set before the change they are meant
  // for. Note the crossing: slow_fadein goes to slow_end, slow_fadeout to slow_start.
  f.time_to_change = blacktime;
  f.slow_end = slow_fadein;
  f.slow_start = slow_fadeout;
}

void root_scene_changes::set_screen_fade() {
  set_screen_fade(1.0f, 0.3f, 0.3f);
}

void root_scene_changes::confirm_scene_change(const std::string& name) {
  // Nothing is loaded, but the overlay is still cleared, so a faded change to "none" does not stay
  // black.
  if (name == "none") {
    select_music("none");
    start_scene(1.0f);
    return;
  }
  if (root* host = root::state().instance.get()) {
    host->start_routine(loadscene(name));
    return;
  }
  // Without root's object nothing can wait for the load; load it plainly.
  run().log().error("no root object to load scene '" + name + "' on; loading it directly");
  // This path ends with the load: no music is selected and no fade back in is started.
  run().scenes().load(name);
}

void root_scene_changes::start_scene(float slow) {
  if (screen_fade_bh* fader = root::state().screen_fader.get()) fader->start_scene(slow);
}

void root_scene_changes::end_scene(const std::string& name) {
  if (screen_fade_bh* fader = root::state().screen_fader.get()) {
    fader->end_scene(name);
    return;
  }
  // No overlay to fade with: the change must not be lost, so it goes without one.
  run().log().warning("no fade overlay; changing to '" + name + "' without a fade");
  confirm_scene_change(name);
}

// The name is taken by value because the routine goes on over later frames, when the caller's
// string may be gone.
platform::Routine root_scene_changes::loadscene(std::string name) {
  auto load = run().scenes().load_async(name);
  // Holds the new scene back until it is loaded, so the old one stays in place if the load fails.
  load->allow_activation = false;
  // Leaves the loop only at exactly 0.9f, the progress at which the held load counts as ready;
  // failure is checked on each pass, or the wait would never end.
  while (load->progress() != 0.9f) {
    if (load->failed()) {
      // The old scene stays; the overlay clears so that the game goes on.
      start_scene(1.0f);
      co_return;
    }
    co_await platform::next_frame();
  }
  load->allow_activation = true;
  while (!load->done()) co_await platform::next_frame();
  // Only after the load is done, so the old scene's music is not replaced for a load that failed.
  select_music(name);
  start_scene(1.0f);
}

void root_scene_changes::select_music(const std::string& name) {
  if (root::state().prevent_music_change) return;
  // The "act2" flag goes into the choice, so one scene can have different music before and after
  // it. When choice.change is false the current track is left alone.
  scene_music_choice choice = music_for_scene(name, root::get_event("act2"));
  if (choice.change) play_music(choice.clip, choice.loop);
}

void root_scene_changes::play_music(const std::string& name, bool loop) {
  music_manager::play_music(music_manager::load_clip(name), loop);
}

std::string root_scene_changes::get_scene_name() {
  return run().scenes().active_scene_name();
}

void root_scene_changes::exit_game() {
  // Saves first, while the old scene is still active, because save_game records the active scene's
  // name as the place to return to.
  root::save_game("exit_game");
  root::set_Input_blocked(true);
  root::state().player_spawn = "none";
  if (root::state().debug_game) root::test_game();
  set_screen_fade();
  change_scene("main_menu", true, true);
}

// Differs from exit_game in two ways: nothing is saved, and the fade settings are left as they
// stand.
void root_scene_changes::finish_game() {
  root::set_Input_blocked(true);
  root::state().player_spawn = "none";
  if (root::state().debug_game) root::test_game();
  change_scene("main_menu", true, true);
}

}  // namespace game
