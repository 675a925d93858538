#pragma once
// A door that answers in its own label: it is the scene's speaker "door".
// Lines whose key names another speaker ("kitchen_door") are not its own and
// fall to the player, as every unregistered speaker does.
#include "engine/interaction/Interactable_object.h"
#include "engine/lines/Italkable.h"
#include "engine/lines/floating_text.h"
#include "platform/core/math.h"

namespace game {

class Interactable_kitchen_door : public Interactable_object, public Italkable {
  MURKMOOR_COMPONENT(Interactable_kitchen_door, Interactable_object)

 public:
  static void describe(platform::ClassBuilder<Interactable_kitchen_door>& c);

  platform::Ref<platform::Object> text_center;
  platform::Ref<floating_text> text;  // taken from the line player on the first line
  platform::Color col{1, 1, 1, 1};

  void scene_start() override;
  void talk(const std::string& _text, const std::string& _anim) override;
  void stop_talk() override {}
};

}  // namespace game
