#pragma once
// The rhino guard at the castle gate. He takes only the love letter; a bare
// picture of the lady rhino makes him sigh and is handed over for good, and the
// glued picture and the metal horse get answers of their own. The letter starts
// a long scene: the staff breaks, the guards argue, and the player walks in
// through the gate. The current line turns the player towards whoever speaks.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"
#include "scene_objects/kit/hotspot_step_script.h"
#include "scene_objects/kit/step_table.h"

namespace platform {
class Animator;
}

namespace game {

class Game_Character;

class Int_rino : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Int_rino, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Int_rino>& c);

  platform::Ref<platform::Object> metal_horse;         // shown once the staff is broken
  platform::Ref<platform::Object> step_rino;           // where the rhino walks in the scene
  platform::Ref<platform::Object> step_cid_brutality;  // the player's place and facing
  platform::Ref<Game_Character> rino_char;
  platform::Ref<Interactable_object> door;  // the gate the player leaves by
  std::string event_broken_staff = "rinobrokenstaff";
  std::vector<std::string> array_combinations{"rino_love_letter"};
  std::vector<std::string> diag_gluepic{"rino_glupicture_1"};
  std::vector<std::string> diag_pic{"rino_picture_1", "rino_picture_2", "rino_picture_3",
                                    "rino_picture_4", "rino_picture_5"};
  bool pic_movie = false;
  bool love_movie = false;

  Int_rino();

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void cant_use_item_action() override;
  void end_use_item_action() override;
  void continue_script() override;
  void cid_look_brutality();
  void end_movie();
  void frame_update() override;

 private:
  void picture_handed_over();
  Game_Character* player() const;
  platform::Animator* rino_body() const;

  hotspot_step_script love_{*this};
  step_table steps_;
};

}  // namespace game
