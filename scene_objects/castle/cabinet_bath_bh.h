#pragma once
// The bathroom cabinet, glued shut. The dissolving item fizzes the glue away
// (bubbles and smoke, the glue fading out after a wait); from then on looking
// at it ("search") or using it opens it on the pills and the toilet paper, and
// its look becomes the scene's lines of the open cabinet.
#include <string>

#include "engine/interaction/Interactable_object.h"
#include "platform/audio/audio_clip.h"

namespace game {

class cabinet_bath_bh : public Interactable_object {
  MURKMOOR_COMPONENT(cabinet_bath_bh, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<cabinet_bath_bh>& c);

  platform::Ref<platform::Object> door;
  platform::Ref<platform::Object> pills;
  platform::Ref<platform::Object> part_eff_bubbles;
  platform::Ref<platform::Object> part_smoke;
  platform::Ref<platform::Object> toilet_paper;
  platform::Ref<platform::SpriteRenderer> sp_glue;
  platform::ClipRef sfx_open;
  std::string event_noglue = "cbnogluebath";
  std::string event_open = "cabopenbath";
  bool no_glue = false;
  float time_prefade = 1.0f;  // seconds before the glue starts to fade
  float speed_fade = 1.0f;    // alpha per second

  void scene_start() override;
  void combine_with_items_selected() override;
  void complete_use_action() override;
  void end_use_item_action() override;
  void look_action() override;
  void frame_update() override;

  void noglue();
  void open_cab();
  void delay_end_use_item_action();
};

}  // namespace game
