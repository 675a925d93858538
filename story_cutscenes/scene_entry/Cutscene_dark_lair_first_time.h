#pragma once
// The first visit of Dark Alberto's lair: 24 lines in six groups, the player
// looking at the bookshelf and Dark Alberto turning between the groups. It is
// the current sequence until the last group, which it speaks with no sequence
// running, so that group's end gives input back. Once per saved game.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/cutscenes/cutscene_first_time.h"

namespace game {

class Interactable_darkalberto;

class Cutscene_dark_lair_first_time : public cutscene_first_time, public Idirectable {
  MURKMOOR_COMPONENT(Cutscene_dark_lair_first_time, cutscene_first_time)

 public:
  static void describe(platform::ClassBuilder<Cutscene_dark_lair_first_time>& c);
  static constexpr int kLines = 24;

  std::vector<std::string> lines_1;
  platform::Ref<Interactable_darkalberto> dark;
  platform::Ref<platform::Object> bookshelft_center;
  int movie_step = 0;

  void play_cutscene() override;
  void continue_script() override;
  // Speaks the keys at positions indx to lastindex of `lines` (from 1).
  void create_lines(int indx, int lastindex);
};

}  // namespace game
