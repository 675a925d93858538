/*
 * Registers the hotspot as the speaker "door" and shows its lines in a floating label of its own.
 */
#include "scene_objects/generic/Interactable_kitchen_door.h"

#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace game {

void Interactable_kitchen_door::describe(platform::ClassBuilder<Interactable_kitchen_door>& c) {
  using I = Interactable_kitchen_door;
  c.field("text_center", &I::text_center).field("col", &I::col);
}

void Interactable_kitchen_door::scene_start() {
  // Must stay a reference: an entry written to a copy would never reach the scene's speakers.
  auto& actors = root::state().scene_actors;
  auto it = actors.find("door");
  // The first door keeps the name; one destroyed since counts as none.
  if (it != actors.end() && it->second) return;
  actors["door"] = this;
}

void Interactable_kitchen_door::talk(const std::string& _text, const std::string&) {
  floating_text_manager* lines = root::state().text_manager.get();
  // The label is fetched once and reused for later lines. If none can be had, the line is dropped
  // silently.
  if (!text && lines) text = lines->get_text(false);
  floating_text* label = text.get();
  if (!label) return;
  label->set_Color(col);
  label->set_target(text_center.get());
  label->set_Text(_text);
}

MURKMOOR_REGISTER_COMPONENT(Interactable_kitchen_door)

}  // namespace game
