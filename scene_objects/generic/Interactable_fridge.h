#pragma once
// A fridge that speaks by opening and closing: its lines are its door's
// movements, each with its sound, around one line of the player.
#include <vector>

#include "engine/interaction/Interactable_object.h"
#include "engine/lines/Italkable.h"
#include "engine/lines/Talk_item.h"
#include "platform/animation/animator.h"

namespace game {

class Interactable_fridge : public Interactable_object, public Italkable {
  MURKMOOR_COMPONENT(Interactable_fridge, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_fridge>& c);

  platform::Ref<platform::Animator> body;
  platform::ClipRef fx_open;
  platform::ClipRef fx_close;
  std::vector<Talk_item> items;
  bool open = false;

  void scene_start() override;
  void complete_use_action() override;
  // The line's text and animation mean nothing to a fridge.
  void talk(const std::string& _text, const std::string& _anim) override;
  void stop_talk() override {}
};

}  // namespace game
