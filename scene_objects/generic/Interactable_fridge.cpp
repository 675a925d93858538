#include "scene_objects/generic/Interactable_fridge.h"

#include "engine/characters/Game_Character.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "engine/sound/music_manager.h"

namespace game {

void Interactable_fridge::describe(platform::ClassBuilder<Interactable_fridge>& c) {
  using I = Interactable_fridge;
  c.field("body", &I::body).field("fx_open", &I::fx_open).field("fx_close", &I::fx_close);
}

void Interactable_fridge::scene_start() {
  // The fridge's own lines have no key: no text to show and no voice to play.
  const Talk_item door(this, "", "", false, Talk_item::time_deff);
  items.push_back(door);
  items.emplace_back(root::state().player_script.get(), "sotano_castle_old_fridge_nousar", "talk",
                     true, Talk_item::time_deff);
  items.push_back(door);
}

void Interactable_fridge::complete_use_action() {
  // The line player plays a copy, so the fridge can be used again.
  if (floating_text_manager* lines = root::state().text_manager.get())
    lines->set_conversation(items, true);
}

void Interactable_fridge::talk(const std::string&, const std::string&) {
  if (platform::Animator* a = body.get()) a->set_trigger("animate");
  music_manager::play_sound(open ? fx_close : fx_open, object().position());
  open = !open;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_fridge)

}  // namespace game
