/*
 * Assembles a run with its hooks, record and watchers, loads the content and requests the first
 * scene; after that the caller drives it one step() at a time. The order in the constructor
 * matters: the record installs its hooks before the watchers are chained behind them, and the log
 * callbacks are set before loading. When the content is refused, problem() is filled and no scene
 * is requested, so callers should check it before stepping.
 */
#include "tools/soak/game_instance.h"

#include "app/story_record.h"
#include "engine/hooks/story_hooks.h"
#include "engine/root/root.h"
#include "frontend/install_hooks.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/scene_data/content_folder.h"

namespace soak {

GameInstance::GameInstance(const InstanceConfig& config, Watch watch) : watch_(std::move(watch)) {
  platform::RunConfig rc;
  rc.content_dir = config.content;
  rc.data_dir = config.data;
  rc.config_dir = config.config;
  rc.seed = config.seed;
  rc.frame_time = config.dt;
  run_ = std::make_unique<platform::Run>(rc);
  game::install_frontend_hooks();
  record_ = std::make_unique<app::StoryRecord>(*run_, true);
  record_->install();

  // The watchers come after the record, so that its trace line is out first.
  game::story_hooks& hooks = game::story_hooks::current();
  auto chain = [](auto& slot, auto mine) {
    // Copied by value before the slot is overwritten; a reference would make the new function call
    // itself.
    auto before = slot;
    slot = [before, mine](auto... args) {
      if (before) before(args...);
      mine(args...);
    };
  };
  // Calling an empty std::function throws, so a watcher the caller left unset is skipped here.
  auto guarded = [](auto f) {
    return [f](auto... args) {
      if (f) f(args...);
    };
  };
  chain(hooks.item, guarded(watch_.item));
  chain(hooks.event, guarded(watch_.event));
  chain(hooks.save, guarded(watch_.save));
  auto line = watch_.line;
  chain(hooks.line, [line](std::string_view key, const game::Italkable*) {
    if (line) line(key);
  });
  // Set before the content loads, so that whatever loading logs reaches the watchers too.
  run_->log().on_trace = watch_.trace;
  run_->log().on_line = watch_.log;

  platform::ContentReport content = platform::load_content(*run_, config.content);
  if (!content.ok() || content.first_scene.empty()) {
    problem_ = "the content in " + config.content.string() + " is refused";
    for (const std::string& e : content.errors) problem_ += "; " + e;
    return;
  }
  // Runs once the content is loaded and before a scene is requested, so fixtures registered here
  // are available to the first scene.
  if (config.prepare) config.prepare(*run_);
  if (!config.startup_scene.empty()) game::root::state().startup_scene = config.startup_scene;
  run_->input().set_touch_screen(true);
  run_->scenes().load(content.first_scene);
}

GameInstance::~GameInstance() {
  if (!run_) return;
  // What the teardown logs is no part of the soak.
  run_->log().on_trace = nullptr;
  run_->log().on_line = nullptr;
  record_.reset();
  run_.reset();
}

void GameInstance::step() {
  run_->step();
  record_->poll();
}

const std::string& GameInstance::scene() const {
  return run_->scenes().active_scene_name();
}

}  // namespace soak
