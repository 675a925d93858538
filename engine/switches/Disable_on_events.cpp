/*
 * Tests the listed flags once at scene start and applies the one result to the object and then to
 * its blocked area, if it has one.
 */
#include "engine/switches/Disable_on_events.h"

#include <algorithm>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/root/root.h"

namespace game {

void Disable_on_events::describe(platform::ClassBuilder<Disable_on_events>& c) {
  c.field("events_disable", &Disable_on_events::events_disable)
      .field("enamble", &Disable_on_events::enamble)
      .field("hole", &Disable_on_events::hole);
}

void Disable_on_events::scene_start() {
  // The test can only raise enamble: with an empty list, or with every flag recorded, the value
  // set beforehand decides.
  if (std::any_of(events_disable.begin(), events_disable.end(),
                  [](const std::string& e) { return !root::get_event(e); }))
    enamble = true;
  object().set_active(enamble);
  if (HoleNodeGrid* h = hole.get()) h->setactive(enamble);
}

MURKMOOR_REGISTER_COMPONENT(Disable_on_events)

}  // namespace game
