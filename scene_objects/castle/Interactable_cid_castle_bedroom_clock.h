#pragma once
// Grandpa's old clock in the bedroom: the screwdriver takes its metal plate off
// and shows the cogs inside; from then on the use verb on the clock picks the
// cogs up through their own hotspot, and no item is taken any more.
#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_cid_castle_bedroom_clock : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_cid_castle_bedroom_clock, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_cid_castle_bedroom_clock>& c);

  static constexpr const char* event_use_screwdriver = "use_screwdriver_with_clock";
  static constexpr const char* opened_line = "dorm_castle_old_clock_allready_broken";

  platform::Ref<platform::Object> cogs;
  platform::Ref<platform::Object> metal_plate;
  platform::Ref<Interactable_object> cogs_script;  // the cogs' own pick-up hotspot
  bool cogs_visible = false;

  void scene_start() override;
  void combine_with_items_selected() override;
  void use_action() override;
  // The opened look: plate off, cogs shown until picked up, nothing accepted.
  void use_event();
};

}  // namespace game
