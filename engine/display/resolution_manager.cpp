/*
 * Answers questions about the visible play area and drives the display options. The extents are
 * read from the main camera on each call, with fixed defaults when there is none. The options work
 * on a per-run list of resolutions and an index into it: create_resolutions_table fills the list,
 * stepping only moves the index, and change_resolution sends the chosen entry to the display
 * together with the stored full-screen flag. Vertical sync bypasses that state and lives in the
 * display and the preferences.
 */
#include "engine/display/resolution_manager.h"

#include <algorithm>
#include <string>

#include "engine/display/Screen.h"
#include "engine/names/preference_keys.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/run.h"
#include "platform/services/preferences.h"

namespace game {

namespace {
platform::Run& run() {
  return platform::Run::current();
}
platform::Display& display() {
  return run().display();
}
platform::Camera* camera() {
  return platform::Camera::main(run());
}
}  // namespace

// The size is taken once, when the state is built, and the width is Screen's usable width for the
// scene active then, not the raw device width. create_resolution_indx later matches against these
// numbers.
resolution_manager_state::resolution_manager_state()
    : fullscreen(Screen::fullScreen()),
      screen_width(Screen::width()),
      screen_height(Screen::height()) {}

resolution_manager_state& resolution_manager::state() {
  return run().state<resolution_manager_state>();
}

platform::Vec2 resolution_manager::camera_position() {
  platform::Camera* c = camera();
  return c ? c->object().position().xy() : platform::Vec2{};
}

// With no camera the aspect falls back to 16:9, which gives a half-width of about 8.89.
float resolution_manager::Default_camera_width() {
  return camera_current_aspect() * DEFAULT_CAMERA_SIZE;
}

float resolution_manager::camera_height() {
  platform::Camera* c = camera();
  return c ? c->orthographic_size() : DEFAULT_CAMERA_SIZE;
}

float resolution_manager::camera_current_aspect() {
  platform::Camera* c = camera();
  return c ? c->aspect() : 16.0f / 9.0f;
}

// Mirrors Screen::width_for in world units, with size as the half-height. For size 5 and aspect
// 2.4 the splash scene gets 12, a free scene about 11.11 and a story scene about 8.89.
float resolution_manager::camera_width_for(const char* scene, float size, float aspect) {
  if (Screen::in_no_screen(scene)) return size * aspect;
  if (!Screen::in_free_screen(scene)) return size * 16.0f / 9.0f;
  return std::min(size * aspect, size * Screen::aspectRatioMax);
}

float resolution_manager::camera_width() {
  return camera_width_for(run().scenes().active_scene_name().c_str(), camera_height(),
                          camera_current_aspect());
}

platform::Vec2 resolution_manager::mouse_position() {
  return run().input().pointer_position();
}

// The result is a fraction, not a value out of 100: x = 480 on a 1920-pixel-wide camera gives
// 0.25. The camera's pixel size is preferred to the device's, and a zero dimension yields 0
// instead of a division by zero.
platform::Vec2 resolution_manager::mouse_position_as_percentage() {
  platform::Vec2 p = mouse_position();
  platform::Camera* c = camera();
  float w = c ? static_cast<float>(c->pixel_width()) : static_cast<float>(display().device_width());
  float h =
      c ? static_cast<float>(c->pixel_height()) : static_cast<float>(display().device_height());
  return {w > 0 ? p.x / w : 0, h > 0 ? p.y / h : 0};
}

void resolution_manager::create_resolutions_table() {
  auto& s = state();
  s.resolutions = Screen::resolutions();
  s.current_resolution = Screen::currentResolution();
  // Runs last because it searches the list just copied and may replace current_resolution with the
  // matching entry.
  create_resolution_indx();
}

void resolution_manager::create_resolution_indx() {
  auto& s = state();
  // The loop doesn't stop at a match, so among entries of equal size the last one wins. Without a
  // match the index and current_resolution stay as they were.
  for (std::size_t i = 0; i < s.resolutions.size(); ++i) {
    if (s.resolutions[i].width == s.screen_width && s.resolutions[i].height == s.screen_height) {
      s.current_resolution = s.resolutions[i];
      s.indx_resolution = static_cast<int>(i);
    }
  }
}

platform::Resolution resolution_manager::get_resolution() {
  auto& s = state();
  // The empty case must leave first: the clamp below would get an upper bound of -1, under its
  // lower bound, which std::clamp doesn't allow.
  if (s.resolutions.empty()) return s.current_resolution;
  // The corrected index is stored back, so a stale one left by a longer list is repaired here.
  s.indx_resolution = std::clamp(s.indx_resolution, 0, static_cast<int>(s.resolutions.size()) - 1);
  return s.resolutions[static_cast<std::size_t>(s.indx_resolution)];
}

platform::Resolution resolution_manager::next_resolution() {
  auto& s = state();
  // Wraps at the end: with four entries, index 3 goes to 0. Nothing reaches the display until
  // change_resolution runs.
  if (!s.resolutions.empty())
    s.indx_resolution = (s.indx_resolution + 1) % static_cast<int>(s.resolutions.size());
  return get_resolution();
}

platform::Resolution resolution_manager::prev_resolution() {
  auto& s = state();
  // Index 0, or a negative one, wraps to the last entry.
  if (!s.resolutions.empty())
    s.indx_resolution =
        s.indx_resolution <= 0 ? static_cast<int>(s.resolutions.size()) - 1 : s.indx_resolution - 1;
  return get_resolution();
}

void resolution_manager::change_resolution() {
  platform::Resolution r = get_resolution();
  Screen::SetResolution(r.width, r.height, state().fullscreen);
  state().redraw_inventory = true;
}

void resolution_manager::apply_resolution() {
  change_resolution();
}

void resolution_manager::switch_fullscreen_on_off() {
  change_screen_fullscreen(!state().fullscreen);
}

void resolution_manager::change_screen_fullscreen(bool estado) {
  // Must be stored before change_resolution, which reads the flag from the state when it sets the
  // mode.
  state().fullscreen = estado;
  run().log().info(std::string("fullscreen: ") + (estado ? "True" : "False"));
  change_resolution();
}

// Toggles rather than sets: a count of 0 becomes 1 and any other count becomes 0. The new value is
// written to the preferences and flushed at once, for load_vsync to read back.
void resolution_manager::set_vsync() {
  int count = display().vsync_count() == 0 ? 1 : 0;
  display().set_vsync_count(count);
  run().prefs().set_int(pref::vsync, count);
  run().prefs().flush();
}

void resolution_manager::load_vsync() {
  // The display's present count is passed as the default for the stored setting.
  int stored = run().prefs().get_int(pref::vsync, display().vsync_count());
  // The menu only ever stores 0 or 1; anything else reads as on.
  display().set_vsync_count(stored == 0 ? 0 : 1);
}

bool resolution_manager::get_vsync() {
  return display().vsync_count() != 0;
}

// Logs one line per entry, such as 1920x1080, and nothing while the list is empty.
void resolution_manager::printresolutions() {
  for (const platform::Resolution& r : state().resolutions)
    run().log().info(std::to_string(r.width) + "x" + std::to_string(r.height));
}

}  // namespace game
