/*
 * Shows the mongoose lying or standing according to the leg event, and redirects his talk once
 * three events are recorded. Foxy's script calls scene_start() again in mid-scene, right after it
 * records the mended leg. The two static helpers are shared with the walrus.
 */
#include "scene_objects/crypt/Interactable_mangoose_cript.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"

namespace game {

void Interactable_mangoose_cript::describe(platform::ClassBuilder<Interactable_mangoose_cript>& c) {
  using M = Interactable_mangoose_cript;
  c.field("body_anim", &M::body_anim)
      .field("stand_polly", &M::stand_polly)
      .field("lie_polly", &M::lie_polly)
      .field("foxy_script", &M::foxy_script);
}

bool Interactable_mangoose_cript::romeros_ready() {
  return root::get_event("mangfixedleg") && root::get_event("chestgrave") &&
         root::get_event("walawake");
}

bool Interactable_mangoose_cript::pass_talk_to(Interactable_actor* foxy) {
  // A false result tells the caller to run its own talk, also when Foxy or the player is not
  // there.
  if (!romeros_ready() || !foxy) return false;
  Game_Character* player = root::state().player_script.get();
  if (!player) return false;
  player->ai_action("talk", foxy);
  return true;
}

void Interactable_mangoose_cript::on_create() {
  Interactable_actor::on_create();
  const std::vector<platform::PolygonCollider*> outlines =
      object().get_components<platform::PolygonCollider>();
  if (!lie_polly && !outlines.empty()) lie_polly = outlines[0];
  // With a single collider stand_polly stays empty, and scene_start() skips it.
  if (!stand_polly && outlines.size() > 1) stand_polly = outlines[1];
}

void Interactable_mangoose_cript::scene_start() {
  const bool mended = root::get_event("mangfixedleg");
  if (!mended)
    if (platform::Animator* b = body_anim.get()) b->set_trigger("leg");
  // Exactly one outline is enabled, so clicks match the current pose.
  if (platform::PolygonCollider* lie = lie_polly.get()) lie->set_enabled(!mended);
  if (platform::PolygonCollider* stand = stand_polly.get()) stand->set_enabled(mended);
  if (mended) look_dialog = {"mong_cript_exam_b"};
}

void Interactable_mangoose_cript::talk_action() {
  if (!pass_talk_to(foxy_script.get())) Interactable_actor::talk_action();
}

void Interactable_mangoose_cript::special_mouseenter_function() {
  // Set on hover, ahead of the click, because the talk will go to Foxy instead.
  if (romeros_ready()) walk_to_talk = false;
}

MURKMOOR_REGISTER_COMPONENT(Interactable_mangoose_cript)

}  // namespace game
