/*
 * Works out at scene start where the door leads, from the active scene's place in a ring of scene
 * names, and builds the event name that tells whether the door was used. use_door only records
 * that event.
 */
#include "scene_objects/evil_castle/Int_door_evilcastle.h"

#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void Int_door_evilcastle::describe(platform::ClassBuilder<Int_door_evilcastle>& c) {
  using I = Int_door_evilcastle;
  c.field("left_door", &I::left_door)
      .field("array_locations", &I::array_locations)
      .field("indx_location", &I::indx_location)
      .op("rotate_indx", &I::rotate_indx);
}

void Int_door_evilcastle::scene_start() {
  Interactable_object::scene_start();
  is_door = true;
  const int count = static_cast<int>(array_locations.size());
  if (count == 0) return;  // no ring: the door keeps what the scene gave it
  const std::string here = run().scenes().active_scene_name();
  for (int i = 0; i < count; ++i)
    if (array_locations[static_cast<std::size_t>(i)] == here) indx_location = i;
  if (indx_location < 0 || indx_location >= count) indx_location = 0;
  // In the default ring the left door of "library" goes from 1 to 0, "tresure_room"; the left door
  // of "tresure_room" goes to -1, which wraps to 2, "laboratory".
  indx_location += left_door ? -1 : 1;
  if (indx_location >= count) indx_location = 0;
  if (indx_location < 0) indx_location = count - 1;
  door_start_step_name = left_door ? "door_right" : "door_left";
  door_destination = array_locations[static_cast<std::size_t>(indx_location)];
  // The order of the names matters: the way back joins them the other way round and so has its own
  // event.
  door_use_event = door_destination + here;
  if (!root::get_event(door_use_event)) door_autoname = false;
}

void Int_door_evilcastle::use_door() {
  if (!door_use_event.empty()) root::add_event(door_use_event);
}

void Int_door_evilcastle::rotate_indx() {
  ++indx_location;
  if (indx_location >= static_cast<int>(array_locations.size())) indx_location = 0;
}

MURKMOOR_REGISTER_COMPONENT(Int_door_evilcastle)

}  // namespace game
