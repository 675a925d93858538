#pragma once
// The Romeros in their cell, one tree for the three of them. One choice hands
// over to a short scene in which the mongoose throws a dead rat out of the cell
// (with a 3 s fallback should his throw not report back); the tree also counts
// ended conversations, so that every third one offers another goodbye.
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/dialogue/Dialog_tree.h"
#include "platform/animation/animator.h"

namespace game {

class Game_Character;

class romero_jail_dialogtree : public Dialog_tree, public Idirectable {
  MURKMOOR_COMPONENT(romero_jail_dialogtree, Dialog_tree)

 public:
  static void describe(platform::ClassBuilder<romero_jail_dialogtree>& c);

  platform::Ref<platform::Animator> mang_anim;  // "throw"
  platform::Ref<Game_Character> mang_ch;
  platform::Ref<platform::Animator> dead_rat_go;  // the thrown rat, with its own animator
  platform::Ref<platform::Object> dead_rat_graf_go;
  platform::Ref<platform::Object> look_point;
  std::string b_nexit = "exit1";
  std::string b_sexit = "exit_2";
  std::string b_falt = "romeros_talk_prision_f_1";
  std::string event_exit_1 = "rompriexit1";
  std::string event_exit_2 = "rompriexit2";
  std::string event_exit_3 = "rompriexit3";
  int movie_step = 0;
  bool mang_is_trowing_rat = false;

  void scene_start() override;
  void start_conversation() override;
  void check_branches_events() override;
  void end_conversation() override;
  void create_tree() override;
  void start_dialog(Dialog_item& _diag) override;
  void continue_script() override;

  void check_special_ending();
  void mang_throw();
  void check_if_movie_was_successful();

 private:
  void rat_landed();
};

}  // namespace game
