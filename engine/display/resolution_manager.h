#pragma once
// The game's display service: the play area's extents in world units (the
// camera's half-height and the usable half-width by the scene's width rule), the
// pointer position, and the resolution list with its cursor, full screen and
// vertical sync for the options menu. Class-wide only; its state lives for one run.
#include <vector>

#include "platform/core/math.h"
#include "platform/services/display.h"

namespace game {

struct resolution_manager_state {
  resolution_manager_state();
  platform::Resolution current_resolution;
  std::vector<platform::Resolution> resolutions;
  int indx_resolution = 0;
  bool fullscreen;
  int screen_width;
  int screen_height;
  bool redraw_inventory = false;
};

struct resolution_manager {
  resolution_manager() = delete;
  static constexpr float DEFAULT_CAMERA_SIZE = 5.0f;

  static resolution_manager_state& state();

  static platform::Vec2 camera_position();
  static float Default_camera_height() { return DEFAULT_CAMERA_SIZE; }
  static float Default_camera_width();
  static float camera_height();
  // Half the usable view width in world units.
  static float camera_width();
  // The same rule for a scene and a camera's size and aspect.
  static float camera_width_for(const char* scene, float size, float aspect);
  static float camera_current_aspect();
  static platform::Vec2 mouse_position();
  static platform::Vec2 mouse_position_as_percentage();

  static void create_resolutions_table();
  static void create_resolution_indx();
  // With no resolutions offered these give the current one and leave the cursor.
  static platform::Resolution get_resolution();
  static platform::Resolution next_resolution();
  static platform::Resolution prev_resolution();
  static void change_resolution();
  static void apply_resolution();
  static void switch_fullscreen_on_off();
  static void change_screen_fullscreen(bool estado);

  static void set_vsync();
  static void load_vsync();
  static bool get_vsync();
  static void printresolutions();
};

}  // namespace game
