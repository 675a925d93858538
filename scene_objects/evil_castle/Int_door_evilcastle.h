#pragma once
// A revolving door of the castle's ring of rooms. The left door of a room leads
// to the room before it in the ring, the right door to the room after it, and
// the player arrives at the far door of the next room. A door not yet passed
// through shows its own name; once used, the next visit names its destination.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_door_evilcastle : public Interactable_object {
  MURKMOOR_COMPONENT(Int_door_evilcastle, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_door_evilcastle>& c);

  bool left_door = false;
  std::vector<std::string> array_locations{"tresure_room", "library", "laboratory"};
  int indx_location = 0;  // after scene start, the destination's index
  std::string current_scene;
  std::string door_use_event;  // the destination's name, then this scene's

  void scene_start() override;
  void use_door() override;
  // One room on in the ring, wrapping; the destination stays as it was.
  void rotate_indx();
};

}  // namespace game
