/*
 * Gives the clock its opened state either when the screwdriver is used or, on a later visit, when
 * scene_start finds the stored event. Both routes go through use_event, so they end with the same
 * look and lines. It also sets cogs_visible, which use_action requires before it sends the player
 * on to the cogs' own hotspot.
 */
#include "scene_objects/castle/Interactable_cid_castle_bedroom_clock.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_cid_castle_bedroom_clock::describe(
    platform::ClassBuilder<Interactable_cid_castle_bedroom_clock>& c) {
  using I = Interactable_cid_castle_bedroom_clock;
  c.field("cogs", &I::cogs)
      .field("metal_plate", &I::metal_plate)
      .field("cogs_script", &I::cogs_script)
      .op("use_event", &I::use_event);
}

void Interactable_cid_castle_bedroom_clock::scene_start() {
  if (root::get_event(event_use_screwdriver)) use_event();
}

void Interactable_cid_castle_bedroom_clock::combine_with_items_selected() {
  grab_sound();
  root::add_event(event_use_screwdriver);
  use_event();
}

void Interactable_cid_castle_bedroom_clock::use_action() {
  Interactable_object* pick = cogs_script.get();
  // With the cogs unset, used up or not shown, the use falls through to the base behaviour.
  if (pick && pick->quantity > 0 && cogs_visible) {
    if (Game_Character* acting = current_user.get()) acting->ai_action("grab", pick);
    return;
  }
  Interactable_object::use_action();
}

void Interactable_cid_castle_bedroom_clock::use_event() {
  text_command_display_use = "repair";
  // The refusal's first line says the clock is open; a scene that gave the
  // clock no refusal gets that line as its only one.
  if (cant_use_dialog.empty())
    cant_use_dialog.push_back(opened_line);
  else
    cant_use_dialog[0] = opened_line;
  if (platform::Object* plate = metal_plate.get()) plate->set_active(false);
  // Once the pick-up is stored, a revisit leaves cogs_visible false, so use_action stops
  // redirecting.
  if (!root::get_event("grab_gears_cid_castle_dorm")) {
    if (platform::Object* c = cogs.get()) c->set_active(true);
    cogs_visible = true;
  }
  combine_id = "";
}

MURKMOOR_REGISTER_COMPONENT(Interactable_cid_castle_bedroom_clock)

}  // namespace game
