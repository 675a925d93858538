#pragma once
// Vigo at the castle door, after the chest is open: the player tries the door,
// Vigo comes out to his theme, they talk (a conversation tree inside the
// scene, whose end sets `timer`), and the game goes on to the hall with the
// music kept. Once per game.
#include <vector>

#include "engine/cutscenes/cutscene_director.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Dialog_tree;

class cutscene_vigo_door : public cutscene_director {
  MURKMOOR_COMPONENT(cutscene_vigo_door, cutscene_director)

 public:
  static void describe(platform::ClassBuilder<cutscene_vigo_door>& c);

  static constexpr float kTryTheDoor = 0.5f;

  std::vector<platform::Ref<platform::Object>> movie_actors_enabler;
  std::vector<platform::Ref<platform::Object>> movie_actors_disabler;  // no step uses it
  platform::Ref<platform::Animator> vigo_anim;
  platform::Ref<Dialog_tree> dialog_cutscene;
  platform::ClipRef vigo_theme;

  void on_create() override;
  void scene_start() override;
  void check_script(int step) override;
  // Gives up the current sequence and keeps input blocked (the tree runs next).
  void end_cutscene() override;

  void animate_cid_test_door();
  void animate_cid_test_door_end();
  void cid_comment_door();

 private:
  void enable_all_actors();
  void disable_actors();
  step_table table_;
};

}  // namespace game
