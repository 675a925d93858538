#pragma once
// root's scene changes: the cleaning of the scene-level state, the change with
// or without a fade, the scene load, the scene music and the ways back to the
// main menu. Class-wide; the load runs as a routine on root's own object, which
// survives scene changes.
#include <string>

#include "platform/core/routine.h"

namespace game {

struct root_scene_changes {
  // With clean_level, the scene-level state is cleared first; with_fade fades
  // to black, holds, loads and fades back in; otherwise the load starts at once.
  // "none" loads nothing and only re-chooses the music.
  static void change_scene(const std::string& name, bool clean_level, bool with_fade);
  // For the next faded change: the black hold and the speed factors of the fade
  // to black (slow_fadein) and of the fade back in (slow_fadeout).
  static void set_screen_fade(float blacktime, float slow_fadein, float slow_fadeout);
  static void set_screen_fade();
  static void confirm_scene_change(const std::string& name);
  static void start_scene(float slow);
  static void end_scene(const std::string& name);
  // The scene's music from the scene-music table, unless music changes are prevented.
  static void select_music(const std::string& name);
  // The music clip of that resource name; a track already playing goes on.
  static void play_music(const std::string& name, bool loop);
  static std::string get_scene_name();
  // Back to the main menu, saving first; finish_game leaves without saving.
  static void exit_game();
  static void finish_game();

  static platform::Routine loadscene(std::string name);
};

}  // namespace game
