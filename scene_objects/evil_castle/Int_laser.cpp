/*
 * Keeps two flags, beam and ruby, and lets them decide what an offered item and a look do. With
 * the beam off an item goes through the combination check; with it on, the item is turned down.
 * Setting the ruby in stores an event, from which check_ruby can restore it later.
 */
#include "scene_objects/evil_castle/Int_laser.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Int_laser::describe(platform::ClassBuilder<Int_laser>& c) {
  using I = Int_laser;
  c.field("laser_anim", &I::laser_anim)
      .field("spr_ruby", &I::spr_ruby)
      .field("event_ruby_on_laser", &I::event_ruby_on_laser)
      .field("noruby_if_on", &I::noruby_if_on)
      .field("ruby_if_on", &I::ruby_if_on)
      .field("ruby_if_off", &I::ruby_if_off)
      .field("diag_burnhand", &I::diag_burnhand)
      .op("check_ruby", &I::check_ruby)
      .op("set_ruby", &I::set_ruby);
}

void Int_laser::set_ruby() {
  if (sp_render && spr_ruby) sp_render->set_sprite(spr_ruby);
  ruby = true;
}

void Int_laser::check_ruby() {
  if (root::get_event(event_ruby_on_laser)) set_ruby();
}

// The animator gets both flags only here, so a ruby restored by check_ruby shows in it only if
// that call comes first.
void Int_laser::set_laser(bool on) {
  laser_beam = on;
  if (platform::Animator* a = laser_anim.get()) {
    a->set_bool("ruby", ruby);
    a->set_bool("on", laser_beam);
  }
}

void Int_laser::use_with_item_selected() {
  if (!laser_beam) {
    check_combination(combine_id, 1);
    return;
  }
  // Even the right item is refused while the beam is on; cant_use_item_action reads the noted one
  // to choose the burnt-hand line for "item_ruby".
  check_item_selected_vs_string(combine_id);  // notes the item tried
  if (Game_Character* acting = current_user.get()) acting->check_walk_to_dont_use_item(this);
}

void Int_laser::cant_use_item_action() {
  if (last_string_item_combine == "item_ruby") {
    create_player_monologe(diag_burnhand);
    return;
  }
  Interactable_object::cant_use_item_action();
}

void Int_laser::combine_with_items_selected() {
  set_ruby();
  grab_sound();
  root::add_event(event_ruby_on_laser);
}

void Int_laser::look_action() {
  const std::vector<std::string>* lines = nullptr;
  if (laser_beam)
    lines = ruby ? &ruby_if_on : &noruby_if_on;
  else
    lines = ruby ? &ruby_if_off : &look_dialog;
  create_player_monologe(*lines, "cant_look");
}

MURKMOOR_REGISTER_COMPONENT(Int_laser)

}  // namespace game
