/*
 * Shows the awake walrus once his event is recorded, and borrows the mongoose's static helpers to
 * decide who answers a talk. When the hand-over is refused, his own talk runs.
 */
#include "scene_objects/crypt/Interactable_walrus_cript.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/crypt/Interactable_mangoose_cript.h"

namespace game {

void Interactable_walrus_cript::describe(platform::ClassBuilder<Interactable_walrus_cript>& c) {
  c.field("body_anim", &Interactable_walrus_cript::body_anim)
      .field("foxy_script", &Interactable_walrus_cript::foxy_script);
}

void Interactable_walrus_cript::scene_start() {
  if (Game_Character* self = get_component<Game_Character>()) self->look_left();
  if (platform::Animator* b = body_anim.get()) b->set_bool("cofre", false);
  // The sleeping walrus tests the same event the other way round, so the two are not left on show
  // together.
  if (!root::get_event("walawake")) object().set_active(false);
}

void Interactable_walrus_cript::talk_action() {
  if (!Interactable_mangoose_cript::pass_talk_to(foxy_script.get()))
    Interactable_actor::talk_action();
}

void Interactable_walrus_cript::special_mouseenter_function() {
  if (Interactable_mangoose_cript::romeros_ready()) walk_to_talk = false;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_walrus_cript)

}  // namespace game
