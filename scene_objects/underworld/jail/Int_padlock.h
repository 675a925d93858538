#pragma once
// The padlock of the jail cell: only the full detonator blows it. A 17-step
// scene follows: the charge is set, Vigo walks in, the lock blows, the Romeros
// run, the player throws the VHS player at Vigo and escapes, and the game goes
// to the final act's title card. It records no event.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/render/sprite.h"

namespace game {

class Game_Character;
class NodeGrid;

class Int_padlock : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Int_padlock, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_padlock>& c);

  platform::ClipRef vigo_theme;  // loaded at scene start
  std::vector<std::string> diag_cant_bomb = {"potasium_deton_ruber_lock"};
  int movie_step = 0;
  platform::Ref<Game_Character> vigo, foxy, wal, mang;
  std::string continue_invoke_name = "continue_script";
  platform::SpriteRef spr_door_fall;  // the fallen cell door
  platform::Ref<platform::SpriteRenderer> sp_door;
  platform::Ref<platform::Object> bomb_go;
  platform::Ref<platform::Object> charge_go;
  platform::Ref<platform::Animator> door;    // the jail's entrance door: "go"
  platform::Ref<platform::Animator> charge;  // the charge and its lever: "go"
  platform::Ref<platform::Object> cid_throws_dummy;
  platform::Ref<NodeGrid> pathfinder_cid_escapes;
  platform::Ref<platform::Object> step_cid_walks_detonator, step_vigo_enters, step_vigo_walks_cast,
      step_romeros_escape, step_cid_throw_obj;

  void scene_start() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void continue_script() override;

  void vigo_enters();
  void set_timer(float t);
  void deton_anim_leaver();
};

}  // namespace game
