#pragma once
// The mud puddle: an item dropped in it leaves footprints, the player comments
// and the graveyard is entered again with the footprints in it.
#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_puddle_of_mud : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_puddle_of_mud, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_puddle_of_mud>& c);

  bool say_lines = false;  // the first pass has spoken the end lines
  platform::Ref<platform::Object> footprints;

  void scene_start() override;
  void end_use_item_action() override;
  // First call: the event, the spawn point and the end lines; second (those
  // lines ended): the graveyard again, with its opening line.
  void continue_script() override;
};

}  // namespace game
