#pragma once
// The coconut tree: the first hit drops its one coconut ("event_coconut"), which
// then lies under the tree with its area blocked, until it is picked up. Later
// hits only shake the tree.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"

namespace game {

class HoleNodeGrid;

class Interactable_cocotree : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_cocotree, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_cocotree>& c);

  std::string event_coconut = "event_coconut";
  // The fallen coconut: its own pick-up hotspot, animator and sprite.
  platform::Ref<platform::Object> coco;
  platform::Ref<HoleNodeGrid> coco_hole;  // the area the coconut blocks
  platform::ClipRef sfx_hit;

  void scene_start() override;
  void end_use_action() override;
  void grab_item() override;

  void coco_apear();
  void coco_hole_activate();
  void delayed_complete_use_action();

 private:
  // The coconut's own pick-up is recorded: nothing lies under the tree.
  bool coconut_taken() const;
};

}  // namespace game
