/*
 * Forwards store calls to the installed api_, or logs a refusal when there is none. Notifications
 * come back the other way: run_callbacks() or advance() calls dispatch(), which takes them from
 * api_ and passes them to the handlers. Install comes before subscribing, because a subscription
 * without an api_ is refused.
 */
#include "platform/services/steam_layer.h"

#include <algorithm>

#include "platform/core/run.h"

namespace platform {

SteamLayer::SteamLayer(Run& run) : run_(run) {}

SteamLayer::~SteamLayer() = default;

// Replaces and destroys an earlier api_, while the existing subscriptions stay and hear from the
// new one.
void SteamLayer::install(std::unique_ptr<SteamApi> api) {
  api_ = std::move(api);
}

// next_handle_ keeps counting, so a handle from before the shutdown cannot match a later
// subscription.
void SteamLayer::shutdown() {
  api_.reset();
  handlers_.clear();
}

// Returns false so that callers can log and fail in one expression.
bool SteamLayer::refuse(const std::string& call) {
  run_.log().warning("steam: " + call + " refused: not initialised");
  return false;
}

bool SteamLayer::set_achievement(const std::string& name) {
  return api_ ? api_->set_achievement(name) : refuse("set_achievement(" + name + ")");
}

bool SteamLayer::clear_achievement(const std::string& name) {
  return api_ ? api_->clear_achievement(name) : refuse("clear_achievement(" + name + ")");
}

bool SteamLayer::set_stat(const std::string& name, float value) {
  return api_ ? api_->set_stat(name, value) : refuse("set_stat(" + name + ")");
}

bool SteamLayer::request_current_stats() {
  return api_ ? api_->request_current_stats() : refuse("request_current_stats");
}

bool SteamLayer::store_stats() {
  return api_ ? api_->store_stats() : refuse("store_stats");
}

bool SteamLayer::reset_all_stats(bool achievements_too) {
  return api_ ? api_->reset_all_stats(achievements_too) : refuse("reset_all_stats");
}

bool SteamLayer::activate_overlay(const std::string& dialog) {
  return api_ ? api_->activate_overlay(dialog) : refuse("activate_overlay(" + dialog + ")");
}

bool SteamLayer::activate_overlay_to_web_page(const std::string& url) {
  return api_ ? api_->activate_overlay_to_web_page(url)
              : refuse("activate_overlay_to_web_page(" + url + ")");
}

bool SteamLayer::activate_overlay_to_store(std::uint32_t app_id, int flag) {
  return api_ ? api_->activate_overlay_to_store(app_id, flag)
              : refuse("activate_overlay_to_store(" + std::to_string(app_id) + ")");
}

std::uint32_t SteamLayer::get_app_id() {
  if (api_) return api_->app_id();
  refuse("get_app_id");
  return 0;
}

bool SteamLayer::run_callbacks() {
  if (!api_) return refuse("run_callbacks");
  dispatch();
  return true;
}

int SteamLayer::subscribe_achievement_stored(StoredHandler handler) {
  if (!api_) {
    refuse("subscribe_achievement_stored");
    return 0;
  }
  // Counting starts at 1, which leaves 0 free to mean refused.
  int handle = next_handle_++;
  handlers_.emplace_back(handle, std::move(handler));
  return handle;
}

// A handle that is 0 or already removed matches nothing and changes nothing.
void SteamLayer::unsubscribe(int handle) {
  std::erase_if(handlers_, [handle](const auto& h) { return h.first == handle; });
}

// Tests api_ itself, as run_callbacks() would log a refusal on every frame.
void SteamLayer::advance(float /*dt*/) {
  if (api_) dispatch();
}

void SteamLayer::dispatch() {
  // The list is taken once, before the handlers run, and api_ is not touched again inside the
  // loop.
  for (const AchievementStored& note : api_->take_achievements_stored()) {
    // A handler may unsubscribe (or subscribe) while being called.
    auto handlers = handlers_;
    // The copy is made per notification: if the first handler unsubscribes the second, the second
    // still gets this one but not the next. Empty handlers are skipped because calling an empty
    // std::function throws.
    for (auto& [handle, handler] : handlers)
      if (handler) handler(note);
  }
}

}  // namespace platform
