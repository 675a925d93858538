/*
 * Copies an outline from this object's polygon collider to the parent's, once, at scene start.
 */
#include "engine/interaction/change_int_obj_collider_for_mobile.h"

#include "engine/root/root.h"
#include "platform/physics/polygon_collider.h"

namespace game {

void change_int_obj_collider_for_mobile::scene_start() {
  auto* own = get_component<platform::PolygonCollider>();
  platform::Object* parent = object().parent();
  auto* target = parent ? parent->get_component<platform::PolygonCollider>() : nullptr;
  if (root::state().mobile && own && target) target->set_outline(0, own->outline(0));
  // Outside the condition, so the child is switched off on other builds as well and its own
  // collider stays out of play.
  object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(change_int_obj_collider_for_mobile)

}  // namespace game
