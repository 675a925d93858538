/*
 * Passes pointer events from a collider on to the first component of the _parent object that
 * implements Iclick_target_parent. Each handler goes through receiver, which finds the target on
 * first use and keeps it; without a target the event is dropped.
 */
#include "engine/dialogue/dialog_collider_mouseEvents_bh.h"

#include "platform/core/run.h"

namespace game {

void dialog_collider_mouseEvents_bh::describe(
    platform::ClassBuilder<dialog_collider_mouseEvents_bh>& c) {
  c.field("_parent", &dialog_collider_mouseEvents_bh::_parent);
}

Iclick_target_parent* dialog_collider_mouseEvents_bh::receiver() {
  // Searched again only while the reference is empty, so a _parent assigned later still works. The
  // dynamic_cast is needed because Component and Iclick_target_parent are unrelated bases of the
  // button.
  if (!parent && _parent) {
    for (platform::Component* c : _parent->components())
      if (auto* r = dynamic_cast<Iclick_target_parent*>(c)) {
        parent = r;
        break;
      }
  }
  return parent.get();
}

void dialog_collider_mouseEvents_bh::scene_start() {
  // Looks the receiver up early so that a wrong setup is logged at scene start, not at the first
  // click.
  if (!receiver())
    run().log().error("dialog_collider_mouseEvents_bh on " + object().path() +
                      ": _parent has no receiver of pointer events");
}

void dialog_collider_mouseEvents_bh::pointer_click() {
  if (auto* r = receiver()) r->pointer_click();
}
void dialog_collider_mouseEvents_bh::pointer_up() {
  if (auto* r = receiver()) r->pointer_up();
}
void dialog_collider_mouseEvents_bh::pointer_enter() {
  if (auto* r = receiver()) r->pointer_enter();
}
void dialog_collider_mouseEvents_bh::pointer_exit() {
  if (auto* r = receiver()) r->pointer_exit();
}
void dialog_collider_mouseEvents_bh::pointer_over() {
  if (auto* r = receiver()) r->pointer_over();
}
void dialog_collider_mouseEvents_bh::pointer_down() {
  if (auto* r = receiver()) r->pointer_down();
}

MURKMOOR_REGISTER_COMPONENT(dialog_collider_mouseEvents_bh)

}  // namespace game
