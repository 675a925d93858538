#pragma once
// A floor zone: the player (and the listed characters) standing in it draw on its
// sorting layer and, when it names a level trigger, use its marker set.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/physics/collider.h"

namespace game {

class Game_Character;
class change_lvl_resizer_trigger;

class trigger_change_layer : public platform::Component {
  MURKMOOR_COMPONENT(trigger_change_layer, platform::Component)

 public:
  static void describe(platform::ClassBuilder<trigger_change_layer>& c);

  std::vector<platform::Ref<platform::Collider>> obj_collider;
  std::string new_layer = "GAME";
  platform::Ref<change_lvl_resizer_trigger> new_resizers;
  bool mode1 = true;
  std::vector<platform::Ref<Game_Character>> chars;

  void on_create() override;
  void frame_update() override;

 private:
  void apply(Game_Character& c);
};

}  // namespace game
