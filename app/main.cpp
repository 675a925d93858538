// murkmoor: runs the game headless from a content folder, plays an input script
// and prints the trace of what a player would see and hear.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop_edition.h"
#include "engine/root/root.h"
#include "frontend/install_hooks.h"
#include "input_script.h"
#include "options.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/scene_data/content_folder.h"
#include "save_file_copy.h"
#include "script_player.h"
#include "startup_checks.h"
#include "story_record.h"

namespace {

const char* level_name(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::info:
      return "info";
    case platform::LogLevel::warning:
      return "warning";
    case platform::LogLevel::error:
      return "error";
  }
  return "?";
}

}  // namespace

int main(int argc, char** argv) {
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps the trace in step with warnings
  std::vector<std::string> args(argv + 1, argv + argc);
  app::Options options;
  if (std::string err = app::parse_options(args, options); !err.empty()) {
    std::fprintf(stderr, "murkmoor: %s\n(murkmoor --help lists the options)\n", err.c_str());
    return app::exit_bad_option;
  }
  if (options.help) {
    std::fputs(app::usage().c_str(), stdout);
    return app::exit_ok;
  }

  // Folders the run cannot keep its files in lose every save: refused before
  // anything is made.
  for (const auto& [option, folder] :
       {std::pair{"--data", &options.data}, std::pair{"--config", &options.config}}) {
    if (folder->empty()) continue;
    if (std::string err = app::folder_problem(*folder); !err.empty()) {
      std::fprintf(stderr, "murkmoor: %s %s: %s\n", option, folder->string().c_str(), err.c_str());
      return app::exit_bad_option;
    }
  }

  std::vector<app::ScriptStep> script;
  if (!options.script.empty()) {
    std::string text;
    std::string err = app::read_limited_file(options.script, app::max_script_bytes, text);
    if (err.empty()) err = app::parse_script(text, script);
    if (!err.empty()) {
      std::fprintf(stderr, "murkmoor: script %s: %s\n", options.script.string().c_str(),
                   err.c_str());
      return app::exit_bad_option;
    }
  }

  std::string save_bytes;
  if (!options.save_file.empty()) {
    std::string err =
        app::read_limited_file(options.save_file, app::max_save_file_bytes, save_bytes);
    if (!err.empty()) {
      std::fprintf(stderr, "murkmoor: save file %s: %s\n", options.save_file.string().c_str(),
                   err.c_str());
      return app::exit_bad_option;
    }
  }

  platform::RunConfig config;
  config.content_dir = options.content;
  config.data_dir = options.data;
  config.config_dir = options.config;
  config.seed = options.seed;
  config.frame_time = options.dt;
  platform::Run run(config);
  // The subsystems above the engine plug into its hooks before anything starts.
  game::install_frontend_hooks();
  app::StoryRecord record(run, options.trace_state);
  record.install();

  if (!options.save_file.empty()) {
    // In before the trace is shown: the game has written nothing.
    if (std::string err = app::copy_save_file(run, save_bytes); !err.empty()) {
      std::fprintf(stderr, "murkmoor: save file %s: %s\n", options.save_file.string().c_str(),
                   err.c_str());
      return app::exit_bad_option;
    }
  }

  // The trace always goes to standard output; the log too with --trace, else only
  // its warnings and errors, to standard error.
  run.log().on_trace = [](const platform::TraceLine& line) {
    std::printf("%.3f %s %s\n", static_cast<double>(line.time), line.kind.c_str(),
                line.text.c_str());
  };
  run.log().on_line = [&run, &options](const platform::LogLine& line) {
    if (options.trace_log)
      std::printf("%.3f log %s: %s\n", static_cast<double>(run.time()), level_name(line.level),
                  line.text.c_str());
    else if (line.level != platform::LogLevel::info)
      std::fprintf(stderr, "murkmoor: %s: %s\n", level_name(line.level), line.text.c_str());
  };

  platform::ContentReport content = platform::load_content(run, options.content);
  if (content.ok() && content.first_scene.empty())
    content.errors.push_back("content.json: no first scene");
  if (!content.ok()) {
    if (options.trace_log) {
      for (const std::string& e : content.errors) std::fprintf(stderr, "murkmoor: %s\n", e.c_str());
    }
    std::fprintf(stderr, "murkmoor: the content in %s is refused\n",
                 options.content.string().c_str());
    return app::exit_bad_content;
  }
  if (!options.scene.empty()) {
    const auto& scenes = content.scenes;
    if (std::find(scenes.begin(), scenes.end(), options.scene) == scenes.end()) {
      std::fprintf(stderr, "murkmoor: --scene %s: the content has no such scene\n",
                   options.scene.c_str());
      return app::exit_bad_option;
    }
    game::root::state().startup_scene = options.scene;
  }
  // The touch build by default: a tap enters and leaves with its touch.
  if (options.desktop)
    app::set_up_desktop_edition(run);
  else
    run.input().set_touch_screen(true);

  std::optional<long long> limit;
  if (options.frames) limit = *options.frames;
  if (options.seconds)
    limit = static_cast<long long>(app::frame_count(*options.seconds, options.dt));

  run.scenes().load(content.first_scene);
  app::ScriptPlayer player(run, limit, record);
  int status = app::exit_ok;
  if (!script.empty()) {
    if (player.play(script) == app::ScriptPlayer::End::failed) {
      std::fflush(stdout);
      std::fprintf(stderr, "murkmoor: script %s: %s\n", options.script.string().c_str(),
                   player.failure().c_str());
      status = app::exit_play_failed;
    } else {
      player.run_to_limit();
    }
  } else if (limit) {
    player.run_to_limit();
  } else if (!player.until_idle(30.0)) {
    run.log().warning("not idle after 30 s of game time; stopping");
  }
  // What the teardown hides is not something a player sees.
  run.log().on_trace = nullptr;
  run.log().on_line = nullptr;
  std::fflush(stdout);
  return status;
}
