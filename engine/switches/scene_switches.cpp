/*
 * Four independent components that read the saved story state through root and switch objects or a
 * hotspot to match. Each reads it a single time, three at scene start and the firefly already on
 * creation, so a flag recorded later has no effect on them until they are set up again.
 */
#include "engine/switches/scene_switches.h"

#include <algorithm>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/interaction/Interactable_object.h"
#include "engine/root/root.h"

namespace game {

void Disable_on_events::describe(platform::ClassBuilder<Disable_on_events>& c) {
  c.field("events_disable", &Disable_on_events::events_disable)
      .field("enamble", &Disable_on_events::enamble)
      .field("hole", &Disable_on_events::hole);
}

void Disable_on_events::scene_start() {
  // With two flags and one recorded, enamble becomes true; with both recorded it keeps its preset
  // value.
  if (std::any_of(events_disable.begin(), events_disable.end(),
                  [](const std::string& e) { return !root::get_event(e); }))
    enamble = true;
  object().set_active(enamble);
  if (HoleNodeGrid* h = hole.get()) h->setactive(enamble);
}

void Enable_on_event::describe(platform::ClassBuilder<Enable_on_event>& c) {
  c.field("go", &Enable_on_event::go).field("event_name", &Enable_on_event::event_name);
}

void Enable_on_event::scene_start() {
  if (event_name == "none") return;
  platform::Object* target = go.get();
  // An unrecorded flag leaves the target as it was, active or not.
  if (target && root::get_event(event_name)) target->set_active(true);
}

void disable_firefly_on_event::on_create() {
  if (root::get_event("city_fire_enabled")) object().set_active(false);
}

void RinoPhoto_change_use_on_events::scene_start() {
  script_go = get_component<Interactable_object>();
  Interactable_object* hotspot = script_go.get();
  if (!hotspot) return;
  bool broken = root::get_event("rinobrokenstaff");
  if (broken || root::get_item("rino_love_letter")) hotspot->can_be_use = false;
  // The love letter alone blocks use but keeps the hotspot's existing refusal lines.
  if (broken) hotspot->cant_use_dialog = {"wildlife_photo_pile_nograb_b"};
}

MURKMOOR_REGISTER_COMPONENT(Disable_on_events)
MURKMOOR_REGISTER_COMPONENT(Enable_on_event)
MURKMOOR_REGISTER_COMPONENT(disable_firefly_on_event)
MURKMOOR_REGISTER_COMPONENT(RinoPhoto_change_use_on_events)

}  // namespace game
