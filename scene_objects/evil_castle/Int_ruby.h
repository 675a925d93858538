#pragma once
// The gargoyle's ruby eye: the right tool takes it out, and from then on the
// gargoyle looks one-eyed.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Int_ruby : public Interactable_object {
  MURKMOOR_COMPONENT(Int_ruby, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Int_ruby>& c);

  platform::Ref<Interactable_object> garg;  // the gargoyle's hotspot
  std::vector<std::string> garg_new_exam_dialog{"gargoyle_exam_1"};

  void scene_start() override;
  void combine_with_items_selected() override;
  void check_garg();
};

}  // namespace game
