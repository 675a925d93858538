#pragma once
// Ghostly, the dead explorer's ghost: an item thrown at him scares him blue
// ("ghostly_scared"); only then can his ectoplasm be taken, after which he
// calms down. He turns to face the player once the scene has run a moment.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Interactable_ghost_explorer : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_ghost_explorer, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_ghost_explorer>& c);

  platform::Ref<platform::Object> ghost_look_go;  // mirrored to face the player
  platform::Ref<platform::Animator> ghost_anim;   // "scared", "dead"
  // The player throwing, shown in place of the player's body during the throw.
  platform::Ref<platform::Animator> cid_throws_bone_anim;
  platform::ClipRef sfx_ghost_scared;
  bool scared = false;
  float timer_look_cid = 1.1f;
  std::vector<std::string> diag_back_to_normal = {"gostly_grab_1", "gostly_grab_2", "gostly_grab_3",
                                                  "gostly_grab_4"};
  std::vector<std::string> look_diag_scared = {"gostly_exam_blue"};
  std::vector<std::string> look_diag_normal = {"gostly_exam"};
  std::string ghostly_scared = "ghostly_scared";
  int movie_step = 0;

  void scene_start() override;
  void complete_use_action() override;
  void end_use_action() override;
  void use_item_action() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void grab_item() override;
  void special_mouseenter_function() override;
  void continue_script() override;
  void frame_update() override;

  void check_scared();
  void gets_scared();
  void gets_normal();
  void dialog_return_to_normal();
  void set_timer(float t);
};

}  // namespace game
