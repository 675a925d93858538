#include "scene_objects/town/Interactable_sugar_cubes.h"

#include "engine/root/root.h"

namespace game {

void Interactable_sugar_cubes::describe(platform::ClassBuilder<Interactable_sugar_cubes>& c) {
  c.field("cant_use_dialog_alt1", &Interactable_sugar_cubes::cant_use_dialog_alt1)
      .field("cant_use_dialog_alt2", &Interactable_sugar_cubes::cant_use_dialog_alt2);
}

void Interactable_sugar_cubes::use_action() {
  if (root::get_event("cidusesugarcubes")) {
    can_be_use = false;
    // An empty list counts as "not the first refusal" (the scene should not
    // ship one: the lint says so).
    const bool first_shown = !cant_use_dialog.empty() && !cant_use_dialog_alt1.empty() &&
                             cant_use_dialog.front() == cant_use_dialog_alt1.front();
    cant_use_dialog = first_shown ? cant_use_dialog_alt2 : cant_use_dialog_alt1;
  }
  Interactable_object::use_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_sugar_cubes)

}  // namespace game
