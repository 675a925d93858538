#pragma once
// The three demons who bar the castle front until they are handed the hot dog
// card: while they stand there their blocked area cuts the path; the card sends
// them off one by one, a second apart, and the path is free once the last has
// gone. Only the card is taken, and only once their talk has told the player
// what they want ("cidgstuff").
#include <string>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_actor.h"

namespace game {

class Game_Character;
class HoleNodeGrid;

class Interactable_tree_demons_castle_front : public Interactable_actor, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_tree_demons_castle_front, Interactable_actor)

 public:
  static void describe(platform::ClassBuilder<Interactable_tree_demons_castle_front>& c);

  platform::Ref<Game_Character> jeff;
  platform::Ref<Game_Character> jessy;
  platform::Ref<Game_Character> steve;
  platform::Ref<HoleNodeGrid> hole;           // the area they block
  platform::Ref<platform::Object> exit_node;  // where they walk off to
  std::string buffered_displayname;           // their proper name, shown once introduced
  int movie_step = 0;

  void scene_start() override;
  void use_with_item_selected() override;
  void complete_use_item_action() override;
  void end_use_item_action() override;
  void special_mouseenter_function() override;
  void continue_script() override;

  // The player keeps facing Jeff while the card is handed over.
  void look_delay();
  void set_timer(float t);
  void ch_go(Game_Character* ch);
  void steve_go_read();

 private:
  void switch_hole(bool on);
};

}  // namespace game
