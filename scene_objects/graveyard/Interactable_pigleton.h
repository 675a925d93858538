#pragma once
// Mr. Piglenton, who is to carry the chest up to the graveyard and is on
// strike until he has had his three dishes. Each dish is eaten with its own
// lines; the third ends the strike ("chestgrave") and he walks off with the
// chest, after which the game moves up to the graveyard.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Game_Character;

class Interactable_pigleton : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_pigleton, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_pigleton>& c);

  platform::Ref<Game_Character> ch_pig;        // the pig walking; its body eats
  platform::Ref<platform::Object> step_chest;  // where he walks with the chest
  int step_movie = 0;
  std::string triger_name = "none";
  std::vector<std::string> combinations_array = {"worm_sufle", "tongue_sandwitch", "glas_fernet"};
  std::vector<std::string> fernet_lines = {"pig_fernet_1", "pig_fernet_2", "pig_fernet_3",
                                           "pig_fernet_4", "pig_fernet_5", "pig_fernet_6",
                                           "pig_fernet_7"};
  std::vector<std::string> sufle_lines = {"pig_suffle_1", "pig_suffle_2"};
  std::vector<std::string> sand_lines = {"pig_sandwitch_1", "pig_sandwitch_2"};
  std::vector<std::string> end_strike_1 = {"pig_end_strike_1", "pig_end_strike_2",
                                           "pig_end_strike_3", "pig_end_strike_4"};
  std::vector<std::string> end_strike_2 = {"pig_end_strike_5"};

  void scene_start() override;
  void use_with_item_selected() override;
  void cant_use_item_action() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;
  void special_mouseenter_function() override;
  void continue_script() override;

  // On strike from his demands ("pigleton_b1_1") until the three dishes are
  // eaten; the moment they are, this records "chestgrave".
  bool is_on_strike();
};

}  // namespace game
