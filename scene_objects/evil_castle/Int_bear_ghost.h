#pragma once
// The ghost of Vigo's bear. It growls at every question of its conversation;
// the player's own roar (the tree hands over to this hotspot) scares it, and a
// scared ghost can be robbed of what it holds, after which it vanishes for good.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Int_bear_ghost : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Int_bear_ghost, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Int_bear_ghost>& c);

  platform::Ref<platform::Animator> ghost_anim;  // triggers "scared" and "dead"
  platform::ClipRef sfx_ghost_scared;
  bool scared = false;
  std::vector<std::string> diag_exam_alt{"cute_gost_exam_alt"};
  std::vector<std::string> cant_talk_alt{"cute_gost_notalk_alt"};
  std::string ghost_scared = "bear_ghost_scared";

  void scene_start() override;
  void complete_use_action() override;
  void end_use_action() override;
  void grab_item() override;
  void continue_script() override;
  void check_scared();
  void ghost_disapears();
  void gets_scared();
  void gets_normal();
  void cid_groar();
};

}  // namespace game
