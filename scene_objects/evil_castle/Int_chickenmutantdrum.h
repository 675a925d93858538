#pragma once
// The drum of chicken mutagen. Ectoplasm poured in opens the lid and the gas
// rises; the noise calls Vigo in. With the laser ready he walks into its beam
// and the game ends in a white flash; without it he closes the lid and throws
// the player out through the laboratory's revolving door. The ectoplasm stays
// in, so the use verb opens the drum again later.
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/particle_emitter.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"

namespace game {

class Game_Character;
class Int_door_evilcastle;
class camera_position;

class Int_chickenmutantdrum : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Int_chickenmutantdrum, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_chickenmutantdrum>& c);

  platform::Ref<platform::Object> drum_lid;
  platform::Ref<platform::Object> ceiling_smoke;
  platform::Ref<platform::ParticleEmitter> particle1;
  platform::Ref<platform::ParticleEmitter> particle2;
  std::string event_ectoplasm = "mutagen_with_ectoplasm";
  platform::Ref<platform::SpriteRenderer> drums_sprenderer;
  platform::Ref<Int_door_evilcastle> door_script;
  platform::ClipRef sfx_expl;
  platform::Ref<platform::Object> laser_sound;  // its sound source hums
  platform::Ref<camera_position> laser_cam;
  platform::SpriteRef spr_closed;  // taken at scene start
  bool endgame = false;
  platform::Ref<Game_Character> vigo;
  std::string continue_invoke_name = "continue_script";

  Int_chickenmutantdrum();

  void scene_start() override;
  void combine_with_items_selected() override;
  void complete_use_action() override;
  void continue_script() override;
  void start_gas(bool on);
  void start_ceiling();
  void start_movie();
  void open_lid();
  void close_lid();

  // The step the scene runs next (100 on: the ending).
  int movie_step() const { return movie_.next_step(); }

 private:
  platform::SpriteRenderer* drum_sprite() const;
  Game_Character* user_or_player() const;

  hotspot_step_script movie_{*this};
  step_table steps_;
};

}  // namespace game
