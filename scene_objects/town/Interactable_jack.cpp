/*
 * Shows Jack once his event is recorded, hands the game to the bone scene after an item is used,
 * and steers the player's gaze during two of the spoken lines. The gaze follows the id of the
 * current line, so renaming those lines breaks it.
 */
#include "scene_objects/town/Interactable_jack.h"

#include "engine/characters/Game_Character.h"
#include "engine/cutscenes/cutscene_director.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"

namespace game {

void Interactable_jack::describe(platform::ClassBuilder<Interactable_jack>& c) {
  c.field("cutscene_bone", &Interactable_jack::cutscene_bone);
}

void Interactable_jack::scene_start() {
  if (!root::get_event("cidescapesbase")) object().set_active(false);
}

void Interactable_jack::end_use_item_action() {
  root::add_event("cidnoneedbones");
  // Input stays blocked: the bone scene owns the game from here.
  if (cutscene_director* scene = cutscene_bone.get()) scene->play_cutscene();
}

void Interactable_jack::frame_update() {
  floating_text_manager* lines = root::state().text_manager.get();
  Game_Character* player = root::state().player_script.get();
  if (!lines || !lines->talking || !player) return;
  const std::string line = lines->get_current_line();
  if (line == "werew_a1_1") {
    // The target is 10 units below the player's own position: from (3, 2, 0) it is (3, -8, 0).
    platform::Vec3 p = player->object().position();
    player->look_at(platform::Vec3{p.x, p.y - 10, p.z});
  } else if (line == "werew_a1_3") {
    player->look_at(look_position());
  }
}

MURKMOOR_REGISTER_COMPONENT(Interactable_jack)

}  // namespace game
