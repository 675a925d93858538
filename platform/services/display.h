#pragma once
// The screen of the device: its size, the resolutions it offers, full screen,
// vertical sync and the sleep time-out. State only; nothing is drawn.
#include <string>
#include <vector>

namespace platform {

class Run;

struct Resolution {
  int width = 0;
  int height = 0;
  int refresh = 60;
  friend bool operator==(const Resolution&, const Resolution&) = default;
};

class Display {
 public:
  static constexpr int kSleepNever = -1;
  static constexpr int kSleepSystemSetting = -2;
  static constexpr int kMaxVsyncCount = 4;

  explicit Display(Run& run);

  // The device's own pixel size (the run's screen size); a resolution change
  // leaves it alone.
  int device_width() const { return device_width_; }
  int device_height() const { return device_height_; }

  const std::vector<Resolution>& resolutions() const { return resolutions_; }
  Resolution current_resolution() const { return current_; }
  // At the highest refresh offered for that size, else the current refresh.
  // Sizes below 1 are refused.
  bool set_resolution(int width, int height, bool fullscreen);

  bool fullscreen() const { return fullscreen_; }
  void set_fullscreen(bool on);

  // Frames per vertical blank to wait: 0 (off) to kMaxVsyncCount; others are clamped.
  int vsync_count() const { return vsync_count_; }
  void set_vsync_count(int count);

  // Seconds of no input before the screen dims, or kSleepNever / kSleepSystemSetting.
  int sleep_timeout() const { return sleep_timeout_; }
  bool set_sleep_timeout(int value);

  // Tests: another device.
  void set_device_size(int width, int height);
  void set_resolutions(std::vector<Resolution> resolutions);
  // Every set_resolution that was accepted, in order.
  struct Request {
    int width, height;
    bool fullscreen;
  };
  const std::vector<Request>& resolution_requests() const { return requests_; }

 private:
  Run& run_;
  int device_width_;
  int device_height_;
  std::vector<Resolution> resolutions_;
  Resolution current_;
  bool fullscreen_ = true;
  int vsync_count_ = 1;
  int sleep_timeout_ = kSleepSystemSetting;
  std::vector<Request> requests_;
};

}  // namespace platform
