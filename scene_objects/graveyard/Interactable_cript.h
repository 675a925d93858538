#pragma once
// The crypt: shut in chapter I, a lit door in act 2; its look changes once the
// mongoose has slipped.
#include <string>
#include <vector>

#include "engine/interaction/Interactable_object.h"

namespace game {

class Interactable_cript : public Interactable_object {
  MURKMOOR_COMPONENT(Interactable_cript, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_cript>& c);

  platform::Ref<platform::Object> cript_light;
  std::vector<std::string> exam_slip{"cript_exam_option2"};

  void scene_start() override;
  void special_mouseenter_function() override;
};

}  // namespace game
