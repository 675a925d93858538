#pragma once
// A conversation tree as data: one row per choice, in build order (which is
// also the top-to-bottom order on screen), with the columns of a tree's table.
// A tree builds its rows when its scene starts; its branch rule stays code.
#include <string>
#include <vector>

namespace game {

// Who says a row's line: the speaker its key names, the player character, or
// the tree's own character.
enum class row_speaker { by_key, player, tree_actor };

struct Dialog_row_line {
  std::string key{};  // "none": a beat, only the animation plays
  std::string anim = "talk";
  bool skip_able = true;
  float time = 5.0f;
  row_speaker speaker = row_speaker::by_key;
};

enum class row_role {
  choice,           // offered at its level while its branch is open
  starting,         // played when the conversation starts
  secondary_start,  // played instead when the starting one is absent or spent
};

struct Dialog_row {
  row_role role = row_role::choice;
  std::string title{};
  // The lines "series" first..last: the keys series+first .. series+last. The
  // series "none" is the title's own ("t_" 1-3 plays t_1..t_3 and shows t_1).
  // No series: the row's lines are `lines` alone; with one, `lines` follow.
  std::string series{};
  int first = 1;
  int last = 0;
  std::vector<Dialog_row_line> lines{};
  std::string tree_level = "none";
  std::string next_level = "none";
  std::string branch_name = "none";
  bool display_only_once = false;
  std::string event_name = "none";
  std::vector<std::string> open_branches{};
  std::vector<std::string> close_branches{};
};

}  // namespace game
