#pragma once
// Foxy Romero in the crypt, with two scripts. The potion: given the purple
// lizard tail, the salt and the fly's hair (in any order), he brews the
// bone-mending potion and heals the mongoose's leg (steps 0 to 8). The exit:
// once the leg, the chest and the walrus are seen to, a talk to him sends the
// Romeros out of the crypt under the shaking ground, and the chapter's end
// begins in the graveyard (steps 101 to 110).
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/math.h"

namespace game {

class Game_Character;
class Interactable_mangoose_cript;
class NodeGrid;

class interactive_foxy_cript : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(interactive_foxy_cript, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<interactive_foxy_cript>& c);

  platform::Ref<Interactable_mangoose_cript> mang_script;
  platform::Ref<Game_Character> fch;    // Foxy
  platform::Ref<Game_Character> walch;  // the walrus
  platform::Ref<Game_Character> manch;  // the mongoose
  platform::Ref<platform::Animator> mang_body;
  platform::Ref<platform::Animator> chest_anim;  // off until the exit
  platform::Ref<platform::Object> step_mang;
  platform::Ref<platform::Object> step_cid;
  platform::Ref<platform::Object> part_heal;
  platform::Ref<platform::Object> step_exit;
  platform::Ref<platform::Object> step_cid_avoid_mang;    // its rotation: the player's facing
  platform::Ref<platform::Object> step_cid_looks_camera;  // likewise
  platform::Ref<NodeGrid> pathfinder_end;                 // Foxy's way out
  platform::ClipRef sfx_f1, sfx_f2, sfx_heal, sfx_step_mang;
  platform::ClipRef music_silly;
  platform::Vec3 original_position;
  int step = 0;
  bool follow_cid = true;
  std::vector<std::string> array_combinations = {"purple_lizz_tail", "bowl_of_salt", "fly_hair"};
  std::vector<std::string> fly_dialog = {"foxy_fhair_1", "foxy_fhair_2", "foxy_fhair_3"};
  std::vector<std::string> pliz_dialog = {"foxy_purpliz_1", "foxy_purpliz_2", "foxy_purpliz_3",
                                          "foxy_purpliz_4", "foxy_purpliz_5", "foxy_purpliz_6"};
  std::vector<std::string> salt_dialog = {"foxy_salt_1", "foxy_salt_2", "foxy_salt_3"};
  std::vector<std::string> gliz_dialog = {"foxy_greenliz_1", "foxy_greenliz_2", "foxy_greenliz_3",
                                          "foxy_greenliz_4", "foxy_greenliz_5", "foxy_greenliz_6"};
  std::vector<std::string> lines_end = {"foxy_pot_ready_1"};
  std::vector<std::string> lines_start = {"foxy_pot_ready_4", "foxy_pot_ready_5",
                                          "foxy_pot_ready_6", "foxy_pot_ready_7",
                                          "foxy_pot_ready_8"};
  std::vector<std::string> lines_start2 = {"foxy_pot_ready_9"};
  std::vector<std::string> lines_complete = {
      "rom_cript_ready_1", "rom_cript_ready_2", "rom_cript_ready_3", "rom_cript_ready_4",
      "rom_cript_ready_5", "rom_cript_ready_6", "rom_cript_ready_7"};

  void scene_start() override;
  void use_with_item_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void talk_action() override;
  void continue_script() override;
  void frame_update() override;

  void set_timer(float t);
  void create_tremor();
  void walgo();
  void foxygo();
  void manggo();

 private:
  void potion_step(int n);
  void exit_step(int n);
  void become_director();
};

}  // namespace game
