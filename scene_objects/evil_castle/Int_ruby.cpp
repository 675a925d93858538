/*
 * Keeps the gargoyle's look lines in step with this hotspot's grab event. The swap is made right
 * after an item combination grabs the ruby, and again at scene start when the event is already
 * recorded.
 */
#include "scene_objects/evil_castle/Int_ruby.h"

#include "engine/root/root.h"

namespace game {

void Int_ruby::describe(platform::ClassBuilder<Int_ruby>& c) {
  c.field("garg", &Int_ruby::garg)
      .field("garg_new_exam_dialog", &Int_ruby::garg_new_exam_dialog)
      .op("check_garg", &Int_ruby::check_garg);
}

void Int_ruby::scene_start() {
  check_start_disapear();
  if (root::get_event(grab_event)) check_garg();
}

void Int_ruby::combine_with_items_selected() {
  grab_item();
  check_garg();
}

void Int_ruby::check_garg() {
  if (Interactable_object* g = garg.get()) g->look_dialog = garg_new_exam_dialog;
}

MURKMOOR_REGISTER_COMPONENT(Int_ruby)

}  // namespace game
