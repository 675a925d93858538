/*
 * Plays a scripted conversation one step per call. play_cutscene makes this object the current
 * director, blocks input and runs the first step; each later call of continue_script runs the
 * next, counted by movie_step. A step may turn a character, then has create_lines copy a range of
 * the inherited line list into lines_1 and speak it.
 */
#include "story_cutscenes/scene_entry/Cutscene_dark_lair_first_time.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "platform/core/run.h"
#include "scene_objects/underworld/sewers/Interactable_darkalberto.h"

namespace game {

void Cutscene_dark_lair_first_time::describe(
    platform::ClassBuilder<Cutscene_dark_lair_first_time>& c) {
  using D = Cutscene_dark_lair_first_time;
  c.field("dark", &D::dark)
      .field("bookshelft_center", &D::bookshelft_center)
      .op("continue_script", &D::continue_script);
}

void Cutscene_dark_lair_first_time::play_cutscene() {
  root::state().current_cutscene_director = this;
  root::set_Input_blocked(true);
  continue_script();
  if (save_event) root::add_event(event_name);
}

// Positions count from 1, so create_lines(7, 7) copies lines[6]. A range is cut at the end of the
// list: with 10 lines, create_lines(8, 11) speaks 8 to 10. Only a range with nothing in it ends
// the scene early.
void Cutscene_dark_lair_first_time::create_lines(int indx, int lastindex) {
  lines_1.clear();
  const int have = static_cast<int>(lines.size());
  for (int i = indx; i <= lastindex && i <= have; ++i)
    lines_1.push_back(lines[static_cast<std::size_t>(i - 1)]);
  if (!lines_1.empty()) {
    root::create_player_monologe(lines_1);
    return;
  }
  // A short list would leave the sequence waiting on lines that never come.
  run().log().error("Cutscene_dark_lair_first_time on " + object().path() + " has " +
                    std::to_string(have) + " lines, fewer than " + std::to_string(kLines) +
                    ": the visit's scene ends early");
  // The last step has already cleared the director, so it is cleared here only if it is still this
  // object.
  if (root::state().current_cutscene_director.get() == this)
    root::state().current_cutscene_director = nullptr;
  root::set_Input_blocked(false);
}

void Cutscene_dark_lair_first_time::continue_script() {
  Game_Character* player = root::state().player_script.get();
  Interactable_darkalberto* alberto = dark.get();
  // The step is counted before its lines start. After case 5 movie_step is 6, and further calls do
  // nothing.
  switch (movie_step++) {
    case 0:
      create_lines(1, 6);
      break;
    case 1:
      if (player && bookshelft_center) player->look_at(bookshelft_center.get());
      create_lines(7, 7);
      break;
    case 2:
      if (alberto) alberto->look_left();
      if (player && respawn_point) player->copy_direction(respawn_point.get());
      create_lines(8, 11);
      break;
    case 3:
      if (alberto) alberto->look_rigth();
      create_lines(12, 20);
      break;
    case 4:
      if (alberto) alberto->look_left();
      create_lines(21, 22);
      break;
    case 5:
      root::state().current_cutscene_director = nullptr;
      if (alberto) alberto->look_rigth();
      create_lines(23, 24);
      break;
    default:
      break;
  }
}

MURKMOOR_REGISTER_COMPONENT(Cutscene_dark_lair_first_time)

}  // namespace game
