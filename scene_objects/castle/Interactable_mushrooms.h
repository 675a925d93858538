#pragma once
// The small mushrooms at the castle front: the fertilizer makes them grow and
// covers them in spores, which the player can then pick once. Their look and
// refusal follow: green, grown, and green again once picked.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_clip.h"

namespace game {

class Interactable_mushrooms : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_mushrooms, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_mushrooms>& c);

  std::vector<platform::Ref<platform::Animator>> anims;  // triggers "go" (grow, pick) and "load"
  platform::ClipRef sfx_grow;
  std::string event_mushfert = "mushfert";
  std::vector<std::string> exam_green = {"frontcast_mushrooms_exam"};
  std::vector<std::string> exam_spores = {"frontcast_mushrooms_exam_grow"};
  std::vector<std::string> nograb_green = {"frontcast_mushrooms_nograb"};
  std::vector<std::string> nograb_spores = {"frontcast_mushrooms_nograb_grow"};

  void scene_start() override;
  void combine_with_items_selected() override;
  void grab_item() override;
  void check_event_fert();
  void set_anims(const std::string& trig);
};

}  // namespace game
