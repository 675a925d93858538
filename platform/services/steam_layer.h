#pragma once
// The desktop store's achievements, statistics and overlays. The touch build has
// no such store: nothing is installed, the layer is never initialised, and every
// call is refused with a log line (false or 0), never an exception. A desktop
// edition (or a test) installs a SteamApi, and the calls go through to it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class Run;

struct AchievementStored {
  std::uint64_t game_id = 0;
  std::string name;
};

// What a binding to the store's client library provides.
class SteamApi {
 public:
  virtual ~SteamApi() = default;
  virtual bool set_achievement(const std::string& name) = 0;
  virtual bool clear_achievement(const std::string& name) = 0;
  virtual bool set_stat(const std::string& name, float value) = 0;
  virtual bool request_current_stats() = 0;
  virtual bool store_stats() = 0;
  virtual bool reset_all_stats(bool achievements_too) = 0;
  virtual bool activate_overlay(const std::string& dialog) = 0;
  virtual bool activate_overlay_to_web_page(const std::string& url) = 0;
  virtual bool activate_overlay_to_store(std::uint32_t app_id, int flag) = 0;
  virtual std::uint32_t app_id() = 0;
  // Notifications that arrived since the last call.
  virtual std::vector<AchievementStored> take_achievements_stored() = 0;
};

class SteamLayer {
 public:
  using StoredHandler = std::function<void(const AchievementStored&)>;

  explicit SteamLayer(Run& run);
  ~SteamLayer();

  // Desktop editions and tests: connects the layer; it is initialised from then on.
  void install(std::unique_ptr<SteamApi> api);
  void shutdown();

  bool initialized() const { return api_ != nullptr; }

  bool set_achievement(const std::string& name);
  bool clear_achievement(const std::string& name);
  bool set_stat(const std::string& name, float value);
  bool request_current_stats();
  bool store_stats();
  bool reset_all_stats(bool achievements_too);
  bool activate_overlay(const std::string& dialog);
  bool activate_overlay_to_web_page(const std::string& url);
  bool activate_overlay_to_store(std::uint32_t app_id, int flag);
  std::uint32_t get_app_id();

  // Hands queued notifications to the subscribers; false when not initialised.
  bool run_callbacks();
  // A handle for unsubscribe, or 0 when refused.
  int subscribe_achievement_stored(StoredHandler handler);
  void unsubscribe(int handle);

  // Once per frame: dispatches notifications while initialised, silently otherwise.
  void advance(float dt);

 private:
  bool refuse(const std::string& call);
  void dispatch();

  Run& run_;
  std::unique_ptr<SteamApi> api_;
  std::vector<std::pair<int, StoredHandler>> handlers_;
  int next_handle_ = 1;
};

}  // namespace platform
