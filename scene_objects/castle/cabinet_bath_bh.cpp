/*
 * Takes the cabinet from glued to free to open, and uses two recorded events to put it back in the
 * right state when the scene loads. Using the item calls noglue() and starts the bubbles and
 * smoke, while frame_update() waits and then fades the glue sprite. A later look or use leads to
 * open_cab(), which swaps in the contents and the lines for the open state.
 */
#include "scene_objects/castle/cabinet_bath_bh.h"

#include "engine/characters/Game_Character.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/core/run.h"

namespace game {

void cabinet_bath_bh::describe(platform::ClassBuilder<cabinet_bath_bh>& c) {
  using I = cabinet_bath_bh;
  c.field("door", &I::door)
      .field("pills", &I::pills)
      .field("part_eff_bubbles", &I::part_eff_bubbles)
      .field("part_smoke", &I::part_smoke)
      .field("toilet_paper", &I::toilet_paper)
      .field("sp_glue", &I::sp_glue)
      .field("sfx_open", &I::sfx_open)
      .field("event_noglue", &I::event_noglue)
      .field("event_open", &I::event_open)
      .field("time_prefade", &I::time_prefade)
      .field("speed_fade", &I::speed_fade)
      .op("noglue", &I::noglue)
      .op("open_cab", &I::open_cab)
      .op("delay_end_use_item_action", &I::delay_end_use_item_action);
}

namespace {

void show(const platform::Ref<platform::Object>& o) {
  if (platform::Object* p = o.get()) p->set_active(true);
}

}  // namespace

void cabinet_bath_bh::scene_start() {
  if (root::get_event(event_noglue)) {
    // With alpha already at 0, frame_update() has nothing left to fade after a reload.
    calculation::change_alpha(0, sp_glue.get());
    noglue();
  }
  // Has to follow noglue(), which turns can_be_use on and sets "search"; open_cab() then reverses
  // both.
  if (root::get_event(event_open)) open_cab();
}

void cabinet_bath_bh::noglue() {
  no_glue = true;
  can_be_use = true;
  text_command_display_lookat = "search";
}

void cabinet_bath_bh::combine_with_items_selected() {
  noglue();
  show(part_eff_bubbles);
  show(part_smoke);
  root::add_event(event_noglue);
  grab_sound();
}

void cabinet_bath_bh::end_use_item_action() {
  invoke("delay_end_use_item_action", 2.2f);
}

void cabinet_bath_bh::delay_end_use_item_action() {
  Interactable_object::end_use_item_action();
}

void cabinet_bath_bh::frame_update() {
  if (!no_glue) return;
  if (time_prefade > 0) {
    time_prefade -= run().delta_time();
    return;
  }
  platform::SpriteRenderer* glue = sp_glue.get();
  if (!glue) return;
  const float alpha = glue->color().a;
  // At speed 1, a 0.02 s frame takes alpha from 1 to 0.98; the test stops the fade at zero or
  // below.
  if (alpha > 0) calculation::change_alpha(alpha - run().delta_time() * speed_fade, glue);
}

void cabinet_bath_bh::look_action() {
  // Between the two events a look is turned into a grab, which is how looking opens the cabinet.
  if (root::get_event(event_noglue) && !root::get_event(event_open)) {
    if (Game_Character* acting = current_user.get()) acting->ai_action("grab", this);
    return;
  }
  Interactable_object::look_action();
}

void cabinet_bath_bh::complete_use_action() {
  // open_cab() is shared with scene_start(), so the sound and the event stay out here and are not
  // repeated on load.
  open_cab();
  if (sfx_open) music_manager::play_sound(sfx_open);
  root::add_event(event_open);
  if (Game_Character* acting = current_user.get()) acting->animate("end_grab");
}

void cabinet_bath_bh::open_cab() {
  can_be_use = false;
  disapear();
  show(door);
  show(pills);
  show(toilet_paper);
  cant_use_dialog = {"bath_castle_cabinet_nograb_alt"};
  look_dialog = end_use_dialog;
  text_command_display_lookat = "lookat";
}

MURKMOOR_REGISTER_COMPONENT(cabinet_bath_bh)

}  // namespace game
