/*
 * Looks up the one event that stands for a prop's pick-up. With grab id "wallet" and grab event
 * "none" it asks for "wallet"; without a hotspot or a grab id the answer is false.
 */
#include "scene_objects/kit/picked_up.h"

#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"
#include "platform/core/object.h"

namespace game {

bool picked_up(const platform::Object& prop) {
  const Interactable_object* pick = prop.get_component<Interactable_object>();
  if (!pick || pick->grab_id == "none") return false;
  return root::get_event(pick->grab_event == "none" ? pick->grab_id : pick->grab_event);
}

}  // namespace game
