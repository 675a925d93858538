#pragma once
// One run of the game as the executable puts it together, on the session's own
// data and configuration folders: the front end's hooks, the story's record with
// its state trace, the content, the touch build, and the first scene asked for.
// The soak's watchers hear the story hooks and the trace through `Watch`; the
// record's own hooks stay in front of them.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/log.h"

namespace platform {
class Run;
}

namespace app {
class StoryRecord;
}

namespace soak {

struct InstanceConfig {
  std::filesystem::path content;
  std::filesystem::path data;
  std::filesystem::path config;
  unsigned long long seed = 1;
  float dt = 1.0f / 60.0f;
  std::string startup_scene;  // empty: the splash, as the game starts
  // Called on the run before its first scene (tests register their fixtures here).
  std::function<void(platform::Run&)> prepare;
};

struct Watch {
  std::function<void(std::string_view name, int change, int held)> item;
  std::function<void(std::string_view name, bool recorded)> event;
  std::function<void(std::string_view key)> line;
  std::function<void(int slot, std::string_view scene, std::string_view origin)> save;
  std::function<void(const platform::TraceLine&)> trace;
  std::function<void(const platform::LogLine&)> log;
};

class GameInstance {
 public:
  GameInstance(const InstanceConfig& config, Watch watch);
  ~GameInstance();
  GameInstance(const GameInstance&) = delete;
  GameInstance& operator=(const GameInstance&) = delete;

  // Empty when the content loaded and the first scene was asked for.
  const std::string& problem() const { return problem_; }
  platform::Run& run() { return *run_; }
  // One frame, then the record notes the director, the tree and input.
  void step();
  const std::string& scene() const;

 private:
  std::unique_ptr<platform::Run> run_;
  std::unique_ptr<app::StoryRecord> record_;  // goes before the run
  Watch watch_;
  std::string problem_;
};

}  // namespace soak
