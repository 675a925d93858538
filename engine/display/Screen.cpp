/*
 * Turns the device's height and the active scene's name into the width the game may draw in. The
 * scene name is looked up in two fixed lists, and a scene in neither falls back to 16:9. Height is
 * the device's own, and the remaining calls pass straight to the current run's display, so no
 * state is kept here.
 */
#include "engine/display/Screen.h"

#include <algorithm>

#include "platform/run.h"

namespace game {

namespace {

platform::Display& display() {
  return platform::Run::current().display();
}
const std::string& active_scene() {
  return platform::Run::current().scenes().active_scene_name();
}

template <std::size_t N>
bool listed(const std::array<const char*, N>& names, std::string_view scene) {
  // Each entry is compared with the string_view by its characters, not its address, and case
  // matters.
  return std::find(names.begin(), names.end(), scene) != names.end();
}

}  // namespace

bool Screen::in_no_screen(std::string_view scene) {
  return listed(scenesNoScreen, scene);
}
bool Screen::in_free_screen(std::string_view scene) {
  return listed(scenesFreeScreen, scene);
}
bool Screen::GetNoScreen() {
  return in_no_screen(active_scene());
}
bool Screen::GetFreeScreen() {
  return in_free_screen(active_scene());
}

int Screen::width_for(std::string_view scene, int device_width, int device_height) {
  // This test must come first: "splash_copyright" is in both lists and would otherwise be capped
  // at aspectRatioMax. On a 3000 by 1080 device it gets 3000, a free scene 2400 and a story scene
  // 1920.
  if (in_no_screen(scene)) return device_width;
  if (in_free_screen(scene))
    return std::min(device_width,
                    static_cast<int>(static_cast<float>(device_height) * aspectRatioMax));
  // Multiplying before dividing limits the rounding loss: a height of 768 gives 1365, while 768 /
  // 9 first would give 1360.
  return 16 * device_height / 9;
}

int Screen::width() {
  return width_for(active_scene(), display().device_width(), display().device_height());
}
int Screen::height() {
  return display().device_height();
}

bool Screen::fullScreen() {
  return display().fullscreen();
}
void Screen::set_fullScreen(bool on) {
  display().set_fullscreen(on);
}
const std::vector<platform::Resolution>& Screen::resolutions() {
  return display().resolutions();
}
platform::Resolution Screen::currentResolution() {
  return display().current_resolution();
}
void Screen::SetResolution(int width, int height, bool fullscreen) {
  display().set_resolution(width, height, fullscreen);
}
int Screen::sleepTimeout() {
  return display().sleep_timeout();
}
void Screen::set_sleepTimeout(int value) {
  display().set_sleep_timeout(value);
}

}  // namespace game
