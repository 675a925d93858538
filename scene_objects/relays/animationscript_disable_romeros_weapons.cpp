/*
 * Clears the weapon flags once at scene start, then turns three characters toward the player on
 * every frame that may_face_player() allows. The flags go through animator references and the
 * turning through separate character references, so either set can be left unset without stopping
 * the other.
 */
#include "scene_objects/relays/animationscript_disable_romeros_weapons.h"

#include "engine/characters/Game_Character.h"
#include "engine/root/root.h"
#include "scene_objects/kit/face_player.h"

namespace game {

void animationscript_disable_romeros_weapons::describe(
    platform::ClassBuilder<animationscript_disable_romeros_weapons>& c) {
  using W = animationscript_disable_romeros_weapons;
  c.field("foxy", &W::foxy)
      .field("mang", &W::mang)
      .field("wal", &W::wal)
      .field("chfoxy", &W::chfoxy)
      .field("chmang", &W::chmang)
      .field("chwal", &W::chwal);
}

void animationscript_disable_romeros_weapons::scene_start() {
  if (platform::Animator* a = foxy.get()) a->set_bool("gun", false);
  if (platform::Animator* a = wal.get()) {
    a->set_bool("cofre", false);
    a->set_bool("axe", false);
  }
  if (platform::Animator* a = mang.get()) a->set_bool("spear", false);
  // Only a starting side: frame_update turns this character again as soon as facing is allowed.
  if (Game_Character* c = chmang.get()) c->look_left();
}

void animationscript_disable_romeros_weapons::frame_update() {
  if (!may_face_player()) return;
  for (const auto& character : {chfoxy, chmang, chwal}) look_up(character.get());
}

void animationscript_disable_romeros_weapons::look_up(Game_Character* character) const {
  Game_Character* player = root::state().player_script.get();
  if (!character || !player) return;
  // Equal positions count as right: with both at x = 2, the character looks right.
  if (player->object().position().x < character->object().position().x)
    character->look_left();
  else
    character->look_right();
}

MURKMOOR_REGISTER_COMPONENT(animationscript_disable_romeros_weapons)

}  // namespace game
