/*
 * Waits for a story event, then overwrites a hotspot's texts when the pointer enters. The event is
 * polled on each entry until it is found, after which apply_changes blocks further rewrites.
 */
#include "engine/interaction/Change_Int_description_on_event.h"

#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"

namespace game {

void Change_Int_description_on_event::describe(
    platform::ClassBuilder<Change_Int_description_on_event>& c) {
  using C = Change_Int_description_on_event;
  c.field("apply_changes", &C::apply_changes)
      .field("target_script", &C::target_script)
      .field("event_name", &C::event_name)
      .field("display_name", &C::display_name)
      .field("text_use", &C::text_use)
      .field("look_dialog", &C::look_dialog)
      .field("cant_use_dialog", &C::cant_use_dialog);
}

void Change_Int_description_on_event::scene_start() {
  // A target set in the scene is kept; otherwise the hotspot on the same object is used.
  if (!target_script) target_script = get_component<Interactable_object>();
}

void Change_Int_description_on_event::pointer_enter() {
  Interactable_object* target = target_script.get();
  // Leaving here doesn't set apply_changes, so an entry made before the event is recorded is
  // simply tried again next time.
  if (apply_changes || !target || !root::get_event(event_name)) return;
  apply_changes = true;
  if (display_name != "none") target->display_name = display_name;
  if (!look_dialog.empty()) target->look_dialog = look_dialog;
  if (!cant_use_dialog.empty()) target->cant_use_dialog = cant_use_dialog;
  if (text_use != "none") target->text_command_display_use = text_use;
  // Comes after the rewrites so that the hover label is rebuilt from the new name.
  target->ResetMouseEnter();
}

MURKMOOR_REGISTER_COMPONENT(Change_Int_description_on_event)

}  // namespace game
