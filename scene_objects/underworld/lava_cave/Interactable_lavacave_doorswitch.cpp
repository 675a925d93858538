/*
 * Runs a one-way switch whose state is kept in event_used. A pull goes through grab_item, which
 * applies the effects, triggers the door animation and records the event; scene_start finds that
 * event on a later visit and applies the same effects without the animation. The part both paths
 * share sits in use_this.
 */
#include "scene_objects/underworld/lava_cave/Interactable_lavacave_doorswitch.h"

#include "engine/root/root.h"
#include "platform/physics/collider.h"

namespace game {

void Interactable_lavacave_doorswitch::describe(
    platform::ClassBuilder<Interactable_lavacave_doorswitch>& c) {
  using S = Interactable_lavacave_doorswitch;
  c.field("door_animator", &S::door_animator)
      .field("cave_passage", &S::cave_passage)
      .field("event_used", &S::event_used);
}

void Interactable_lavacave_doorswitch::use_this() {
  if (platform::Animator* door = door_animator.get())
    if (auto* collider = door->object().get_component<platform::Collider>())
      collider->set_enabled(false);
  if (sp_render && sp_replace_grab) sp_render->set_sprite(sp_replace_grab);
  can_be_use = false;
  if (platform::Object* passage = cave_passage.get()) passage->set_active(true);
}

void Interactable_lavacave_doorswitch::grab_item() {
  use_this();
  if (platform::Animator* door = door_animator.get()) door->set_trigger("go");
  root::add_event(event_used);
}

void Interactable_lavacave_doorswitch::scene_start() {
  check_start_disapear();
  if (!root::get_event(event_used)) return;
  use_this();
  // With the event already recorded, the door object is hidden outright instead of being sent
  // "go".
  if (platform::Animator* door = door_animator.get()) door->object().set_active(false);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_lavacave_doorswitch)

}  // namespace game
