#pragma once
// The broken bridge by the lava fall: nails first and then a hammer, or the
// hammer and nails together, mend it ("bridge_fixed"); the scene then comes back
// with the bridge built and the way across open.
#include <string>
#include <vector>

#include "engine/cutscenes/Idirectable.h"
#include "engine/interaction/Interactable_object.h"

namespace game {

class HoleNodeGrid;

class Interactable_brokenbridge : public Interactable_object, public Idirectable {
  MURKMOOR_COMPONENT(Interactable_brokenbridge, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_brokenbridge>& c);

  platform::Ref<platform::Object> bridge_go;    // the mended bridge
  platform::Ref<platform::Object> bridge_door;  // the door hotspot across it
  platform::Ref<HoleNodeGrid> hole_node;        // blocks the gap while broken
  std::vector<std::string> diag_nails = {"broken_bridge_item_nails"};
  std::vector<std::string> diag_hammer = {"broken_bridge_item_hammer"};
  std::vector<std::string> diag_complete = {"broken_bridge_fadein"};
  std::vector<std::string> array_combinations = {"hammer_and_nails", "nails"};
  std::string event_nails_ready = "nails_ready";
  std::string event_bridge_fixed = "bridge_fixed";
  bool nails = false;
  int movie_step = 0;

  void scene_start() override;
  void use_with_item_selected() override;
  void combine_with_items_selected() override;
  void use_item_action() override;
  void continue_script() override;

  void set_nails();
  void fix_bridge();
};

}  // namespace game
