#pragma once
// What hears the verbs chosen on a hotspot: a component on the hotspot's object
// that is one (the front end's achievement relay) is told each verb before the
// hotspot acts on it. The hotspot finds it by this type when it is created.
#include <string>

namespace game {

class Ihotspot_event_relay {
 public:
  virtual ~Ihotspot_event_relay() = default;
  // The verb: "grab", "use_item", "cant_use_item", "look" or "talk".
  virtual void EventClick(const std::string& action) = 0;
};

}  // namespace game
