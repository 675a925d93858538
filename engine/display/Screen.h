#pragma once
// The game's own view of the device screen. Story scenes are laid out for 16:9,
// the menu and map scenes may use the device's width up to 20:9, and the splash
// scene uses the whole width.
#include <array>
#include <string_view>
#include <vector>

#include "platform/services/display.h"

namespace game {

struct Screen {
  Screen() = delete;

  static constexpr std::array<const char*, 6> scenesFreeScreen = {
      "main_menu", "Main_scene", "map_town", "map_infra", "splash_copyright", "Intro_movie"};
  static constexpr std::array<const char*, 1> scenesNoScreen = {"splash_copyright"};
  static constexpr float aspectRatioMax = 2.2222223f;

  // Usable width in pixels by the active scene's name.
  static int width();
  static int height();
  // The same rule for a given scene and device size.
  static int width_for(std::string_view scene, int device_width, int device_height);

  static bool GetNoScreen();
  static bool GetFreeScreen();
  static bool in_no_screen(std::string_view scene);
  static bool in_free_screen(std::string_view scene);

  static bool fullScreen();
  static void set_fullScreen(bool on);
  static const std::vector<platform::Resolution>& resolutions();
  static platform::Resolution currentResolution();
  static void SetResolution(int width, int height, bool fullscreen);
  static int sleepTimeout();
  static void set_sleepTimeout(int value);
};

}  // namespace game
