/*
 * Chooses lines, usability and animation from the stored fertilizer event and the remaining
 * quantity. scene_start sets the green defaults and check_event_fert then overrides them; the same
 * method runs right after fertilizing, so a fresh change and a later visit get the same lines.
 */
#include "scene_objects/castle/Interactable_mushrooms.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_mushrooms::describe(platform::ClassBuilder<Interactable_mushrooms>& c) {
  using I = Interactable_mushrooms;
  c.field("anims", &I::anims)
      .field("sfx_grow", &I::sfx_grow)
      .field("event_mushfert", &I::event_mushfert)
      .field("exam_green", &I::exam_green)
      .field("exam_spores", &I::exam_spores)
      .field("nograb_green", &I::nograb_green)
      .field("nograb_spores", &I::nograb_spores)
      .op("check_event_fert", &I::check_event_fert)
      .op("set_anims", &I::set_anims);
}

void Interactable_mushrooms::scene_start() {
  look_dialog = exam_green;
  cant_use_dialog = nograb_green;
  check_start_disapear();
  check_event_fert();
}

void Interactable_mushrooms::check_event_fert() {
  if (!root::get_event(event_mushfert)) {
    if (quantity < 1) look_dialog = exam_green;
    return;
  }
  look_dialog = exam_spores;
  cant_use_dialog = nograb_spores;
  can_be_use = true;
  // With the event stored, quantity 1 keeps the spore look and sends "load"; quantity 0 returns to
  // the green look and sends nothing.
  if (quantity < 1)
    look_dialog = exam_green;
  else
    set_anims("load");
}

void Interactable_mushrooms::combine_with_items_selected() {
  root::add_event(event_mushfert);
  check_event_fert();
  // Sent after check_event_fert, which may just have sent "load" to the same animators.
  set_anims("go");
  if (sfx_grow) music_manager::play_sound(sfx_grow);
}

void Interactable_mushrooms::grab_item() {
  // Set directly, since picking does not run check_event_fert again.
  look_dialog = exam_green;
  Interactable_object::grab_item();
  set_anims("go");
}

void Interactable_mushrooms::set_anims(const std::string& trig) {
  for (auto& a : anims)
    if (platform::Animator* p = a.get()) p->set_trigger(trig);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_mushrooms)

}  // namespace game
