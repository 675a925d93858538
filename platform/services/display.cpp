/*
 * Keeps the display settings as plain state and checks requested values before storing them. The
 * device size comes from the run's configuration; changing it rebuilds the resolution list and the
 * current mode, while set_resolution changes only the mode, the full-screen flag and the list of
 * requests. Refused values are logged and change nothing; an out-of-range vsync count is clamped
 * instead.
 */
#include "platform/services/display.h"

#include <algorithm>

#include "platform/core/run.h"

namespace platform {

Display::Display(Run& run)
    : run_(run),
      device_width_(run.config().screen_width),
      device_height_(run.config().screen_height) {
  set_device_size(device_width_, device_height_);
}

void Display::set_device_size(int width, int height) {
  device_width_ = std::max(width, 1);
  device_height_ = std::max(height, 1);
  resolutions_ = {{device_width_, device_height_, 60}};
  current_ = resolutions_.front();
}

void Display::set_resolutions(std::vector<Resolution> resolutions) {
  resolutions_ = std::move(resolutions);
}

bool Display::set_resolution(int width, int height, bool fullscreen) {
  if (width < 1 || height < 1) {
    run_.log().error("display: refused resolution " + std::to_string(width) + " x " +
                     std::to_string(height));
    return false;
  }
  // The default refresh of a size is the highest one the display offers for it.
  int refresh = 0;
  // With 60 and 120 listed for the size, 120 wins; a size not listed leaves 0 and takes the
  // current refresh below.
  for (const Resolution& r : resolutions_)
    if (r.width == width && r.height == height) refresh = std::max(refresh, r.refresh);
  if (refresh == 0) refresh = current_.refresh;
  current_ = {width, height, refresh};
  fullscreen_ = fullscreen;
  requests_.push_back({width, height, fullscreen});
  return true;
}

void Display::set_fullscreen(bool on) {
  fullscreen_ = on;
}

void Display::set_vsync_count(int count) {
  int clamped = std::clamp(count, 0, kMaxVsyncCount);
  if (clamped != count)
    run_.log().warning("display: vsync count " + std::to_string(count) + " clamped to " +
                       std::to_string(clamped));
  vsync_count_ = clamped;
}

bool Display::set_sleep_timeout(int value) {
  // The special settings -2 and -1 pass, as do 0 and up; -3 is refused.
  if (value < kSleepSystemSetting) {
    run_.log().error("display: refused sleep time-out " + std::to_string(value));
    return false;
  }
  sleep_timeout_ = value;
  return true;
}

}  // namespace platform
