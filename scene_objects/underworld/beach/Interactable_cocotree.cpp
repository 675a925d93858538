/*
 * Handles hits on the tree and the coconut's state across scene loads. The first grab_item records
 * event_coconut and schedules coco_apear, which activates the coconut and then schedules
 * coco_hole_activate to block the ground. scene_start joins that chain at coco_apear, so a later
 * visit ends in the same state as the live fall.
 */
#include "scene_objects/underworld/beach/Interactable_cocotree.h"

#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Interactable_cocotree::describe(platform::ClassBuilder<Interactable_cocotree>& c) {
  using C = Interactable_cocotree;
  c.field("event_coconut", &C::event_coconut)
      .field("coco", &C::coco)
      .field("coco_hole", &C::coco_hole)
      .field("sfx_hit", &C::sfx_hit)
      .op("coco_apear", &C::coco_apear)
      .op("coco_hole_activate", &C::coco_hole_activate)
      .op("delayed_complete_use_action", &C::delayed_complete_use_action);
}

bool Interactable_cocotree::coconut_taken() const {
  // The event looked up is the coconut's grab_event, or its grab_id when grab_event is "none". No
  // coconut, or a grab_id of "none", counts as not taken.
  platform::Object* fallen = coco.get();
  Interactable_object* pick = fallen ? fallen->get_component<Interactable_object>() : nullptr;
  if (!pick || pick->grab_id == "none") return false;
  const std::string& taken = pick->grab_event == "none" ? pick->grab_id : pick->grab_event;
  return root::get_event(taken);
}

void Interactable_cocotree::scene_start() {
  // Gated on the coconut's pick-up too: once it is taken, nothing lies there
  // and nothing blocks the way.
  if (!root::get_event(event_coconut) || coconut_taken()) return;
  if (platform::Object* fallen = coco.get()) {
    // The fall belongs to an earlier visit, so the animator is off and the sprite on before
    // coco_apear activates the object.
    if (auto* anim = fallen->get_component<platform::Animator>()) anim->set_enabled(false);
    if (auto* sprite = fallen->get_component<platform::SpriteRenderer>()) sprite->set_enabled(true);
  }
  coco_apear();
}

void Interactable_cocotree::coco_apear() {
  if (platform::Object* fallen = coco.get()) fallen->set_active(true);
  invoke("coco_hole_activate", 0.5f);
}

void Interactable_cocotree::coco_hole_activate() {
  // Half a second has passed since coco_apear, so the pick-up is checked again before the way is
  // blocked.
  if (coconut_taken()) return;
  if (HoleNodeGrid* hole = coco_hole.get()) {
    hole->object().set_active(true);
    hole->setactive(true);
  }
}

void Interactable_cocotree::grab_item() {
  music_manager::play_sound(sfx_hit, object().position());
  auto* anim = get_component<platform::Animator>();
  if (!root::get_event(event_coconut)) {
    // The coconut appears 0.6 s after the hit and its area is blocked 0.5 s later, at 1.1 s.
    invoke("coco_apear", 0.6f);
    if (anim) anim->set_trigger("go");
    root::add_event(event_coconut);
    return;
  }
  if (anim) anim->set_trigger("go");
  end_use_dialog = cant_use_dialog;
}

void Interactable_cocotree::end_use_action() {
  invoke("delayed_complete_use_action", 1.0f);
}

void Interactable_cocotree::delayed_complete_use_action() {
  Interactable_object::end_use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_cocotree)

}  // namespace game
