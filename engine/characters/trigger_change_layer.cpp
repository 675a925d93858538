/*
 * Tests the player and the listed characters against this object's colliders every frame, and
 * gives those inside a sorting layer and, if a level trigger is set, a marker set. Nothing is
 * restored here when a character leaves.
 */
#include "engine/characters/trigger_change_layer.h"

#include "engine/characters/Game_Character.h"
#include "engine/characters/Obj_sizeCalculator.h"
#include "engine/characters/change_lvl_resizer_trigger.h"
#include "engine/root/root.h"
#include "platform/core/layers.h"

namespace game {

void trigger_change_layer::describe(platform::ClassBuilder<trigger_change_layer>& c) {
  c.field("new_layer", &trigger_change_layer::new_layer)
      .field("new_resizers", &trigger_change_layer::new_resizers)
      .field("mode1", &trigger_change_layer::mode1)
      .field("chars", &trigger_change_layer::chars);
}

void trigger_change_layer::on_create() {
  // Emptied first so that a repeated call does not list the same colliders twice.
  obj_collider.clear();
  for (platform::Collider* c : object().get_components<platform::Collider>())
    obj_collider.emplace_back(c);
  if (obj_collider.empty()) {
    object().remove_component(this);
    return;
  }
  object().set_layer(platform::layers::ignore_raycast);
}

void trigger_change_layer::apply(Game_Character& c) {
  if (platform::SpriteRenderer* r = c.sp_render.get()) r->set_sorting_layer(new_layer);
  if (change_lvl_resizer_trigger* level = new_resizers.get()) {
    // The level trigger holds one calculator at a time, and change_mode refreshes the one it
    // holds, so this character's has to be put in first.
    level->target_script = c.get_component<Obj_sizeCalculator>();
    level->change_mode(mode1);
  }
}

void trigger_change_layer::frame_update() {
  Game_Character* player = root::state().player_script.get();
  for (const auto& ref : obj_collider) {
    platform::Collider* col = ref.get();
    if (!col) continue;
    // A point inside two of the colliders is handled twice in the frame, with the same settings
    // both times.
    if (player && col->overlap_point(player->object().position().xy())) apply(*player);
    for (const auto& ch : chars)
      if (Game_Character* c = ch.get(); c && col->overlap_point(c->object().position().xy()))
        apply(*c);
  }
}

MURKMOOR_REGISTER_COMPONENT(trigger_change_layer)

}  // namespace game
