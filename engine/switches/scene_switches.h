#pragma once
// Small components that switch objects once by the story flags when their scene
// starts (or, for the firefly, when created), and never again.
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace game {

class HoleNodeGrid;

// Keeps its object (and its blocked area) active exactly when `enamble`, which
// becomes true when any listed flag is not recorded.
class Disable_on_events : public platform::Component {
  MURKMOOR_COMPONENT(Disable_on_events, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Disable_on_events>& c);
  std::vector<std::string> events_disable;
  bool enamble = false;
  platform::Ref<HoleNodeGrid> hole;
  void scene_start() override;
};

// Activates `go` when `event_name` is recorded.
class Enable_on_event : public platform::Component {
  MURKMOOR_COMPONENT(Enable_on_event, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Enable_on_event>& c);
  platform::Ref<platform::Object> go;
  std::string event_name = "none";
  void scene_start() override;
};

class disable_firefly_on_event : public platform::Component {
  MURKMOOR_COMPONENT(disable_firefly_on_event, platform::Component)

 public:
  void on_create() override;
};

class Interactable_object;

// The photo pile's hotspot: unusable once the staff is broken or the love letter
// is held, with its own refusal line once the staff is broken.
class RinoPhoto_change_use_on_events : public platform::Component {
  MURKMOOR_COMPONENT(RinoPhoto_change_use_on_events, platform::Component)

 public:
  platform::Ref<Interactable_object> script_go;
  void scene_start() override;
};

}  // namespace game
