#pragma once
// The mongoose guarding the graveyard. Talking to him waits until his spear
// swing ends; his conversation sends him on a patrol (the message
// "start_movie_walking"): he walks to the top of the ramp and back down, and on
// a soaped ramp he slips and drops his wallet; on a dry one the graveyard is
// entered again with the player at the top of the hill.
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"

namespace game {

class Game_Character;
class Interactable_mangoose;

// The scene's mongoose, for the relay on his falling clip.
struct mangoose_state {
  platform::Ref<Interactable_mangoose> instance;
};

class Interactable_mangoose : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_mangoose, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_mangoose>& c);

  static constexpr float kPauseAtTheTop = 1.2f;
  static constexpr float kAfterTheFall = 4;
  static constexpr float kAfterTheReturn = 1.2f;
  static constexpr float kVictoryLineAfter = 2;
  static constexpr float kTalkRetry = 0.2f;

  platform::Ref<Game_Character> gamecontroller;  // the walking mongoose
  platform::Ref<platform::Object> start_node;
  platform::Ref<platform::Object> wallet;
  std::vector<platform::Ref<platform::Object>> steps;  // patrol points, at least two
  platform::Ref<platform::Animator> wallet_animator;
  int indx_cutscene = 0;
  float delay_cutscene = 0;
  bool is_busy = false;  // swinging his spear

  static Interactable_mangoose* instance();

  void scene_start() override;
  void cant_use_item_action() override;
  void talk_action() override;
  void special_mouseenter_function() override;
  void continue_script() override;

  void set_real_name();
  void start_movie_walking();
  void end_movie();
  void cid_victory_lines();
  void wallet_fall();
  void frame_update() override;

 private:
  platform::Animator* walker_body() const;
};

}  // namespace game
