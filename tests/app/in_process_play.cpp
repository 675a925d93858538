/*
 * Turns an input script into a finished save list without starting the executable. The script is
 * parsed first, then a run is built on the given folder, the start save is copied in before the
 * content loads, and the first scene is opened. The steps are played in one or two parts, and the
 * game they leave is written into the current slot of a copied list, which is then encoded.
 */
#include "in_process_play.h"

#include "engine/root/root.h"
#include "engine/saves/save_file.h"
#include "engine/saves/saveload_bh.h"
#include "frontend/install_hooks.h"
#include "platform/input/input.h"
#include "platform/scene_data/content_folder.h"
#include "save_file_copy.h"
#include "script_player.h"
#include "story_record.h"
#include "support/chapter_save.h"
#include "support/source_files.h"

namespace chapter_play {

namespace fs = std::filesystem;

// Returns at the first failure with `error` set and the later fields still empty, so callers check
// `error` first.
InProcessPlay play_in_process(const fs::path& dir, const fs::path& script,
                              const fs::path& start_save, const Place& place, const Cut& cut) {
  InProcessPlay out;
  std::vector<app::ScriptStep> steps;
  out.error = app::parse_script(read_text(script), steps);
  if (!out.error.empty()) return out;
  platform::RunConfig config;
  config.content_dir = fs::path(MURKMOOR_SOURCE_DIR) / "content";
  config.data_dir = dir / "data";
  config.config_dir = dir / "config";
  config.seed = 1;
  config.frame_time = 1.0f / 60.0f;
  platform::Run run(config);
  game::install_frontend_hooks();
  app::StoryRecord record(run, false);
  record.install();
  out.error = app::copy_save_file(run, read_text(start_save));
  if (!out.error.empty()) return out;
  platform::ContentReport content = platform::load_content(run, config.content_dir);
  if (!content.ok()) {
    out.error = "the content is refused";
    return out;
  }
  run.input().set_touch_screen(true);
  run.scenes().load(content.first_scene);
  // With five steps and a cut of 2, steps 0 and 1 play before and 2 to 4 after. The index must not
  // exceed steps.size().
  const std::size_t at = cut ? cut(steps) : steps.size();
  const std::vector<app::ScriptStep> before(steps.begin(),
                                            steps.begin() + static_cast<std::ptrdiff_t>(at));
  const std::vector<app::ScriptStep> after(steps.begin() + static_cast<std::ptrdiff_t>(at),
                                           steps.end());
  app::ScriptPlayer player(run, std::nullopt, record);
  if (player.play(before) != app::ScriptPlayer::End::finished) {
    out.error = player.failure();
    return out;
  }
  if (cut) {
    // Drops the first character because a leading slash would make the join discard data_dir.
    out.saved_at_cut = read_bytes(config.data_dir / game::saveload_bh::state().filename.substr(1));
    if (player.play(after) != app::ScriptPlayer::End::finished) {
      out.error = player.failure();
      return out;
    }
  }
  out.scene_at_end = run.scenes().active_scene_name();
  out.spawn_at_end = game::root::state().player_spawn;

  std::vector<game::Game> slots = game::saveload_bh::state().savedGames;
  game::Game& g = slots.at(static_cast<std::size_t>(game::saveload_bh::state().current_save));
  g = game::saveload_bh::get_currentGame();
  place(run, g);
  // Runs after `place`, so the caller's changes are already in.
  g.save_date();
  g.save_time_played(static_cast<int>(run.time()) - game::root::state().time_start_sesion);
  g.change = false;
  out.save = game::encode_save_list(slots);
  return out;
}

}  // namespace chapter_play
