/*
 * Turns the body towards the player by flipping the sign of its x scale on each frame update.
 * While a cutscene director is set the scale is left alone, so a pose set through look_left or
 * look_rigth holds.
 */
#include "scene_objects/underworld/sewers/Interactable_darkalberto.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_darkalberto::describe(platform::ClassBuilder<Interactable_darkalberto>& c) {
  c.field("dark_body_look", &Interactable_darkalberto::dark_body_look)
      .op("look_left", &Interactable_darkalberto::look_left)
      .op("look_rigth", &Interactable_darkalberto::look_rigth);
}

void Interactable_darkalberto::frame_update() {
  if (root::state().current_cutscene_director) return;
  Game_Character* player = root::state().player_script.get();
  platform::Object* body = dark_body_look.get();
  if (!player || !body) return;
  // With the body at x = 5, a player at 3 gives scale 1 and a player at 7 gives -1; equal
  // positions count as right.
  if (player->object().position().x < body->position().x)
    look_left();
  else
    look_rigth();
}

void Interactable_darkalberto::look_left() {
  if (platform::Object* body = dark_body_look.get()) body->set_local_scale({1, 1, 1});
}

void Interactable_darkalberto::look_rigth() {
  if (platform::Object* body = dark_body_look.get()) body->set_local_scale({-1, 1, 1});
}

MURKMOOR_REGISTER_COMPONENT(Interactable_darkalberto)

}  // namespace game
