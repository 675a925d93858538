/*
 * Breaks the map and keeps it broken through event_map_break. Taking it calls break_map, records
 * the event and plays the sound; scene_start calls break_map alone when the event is already set,
 * so a return to the scene is silent.
 */
#include "scene_objects/underworld/lava_cave/Interactable_map.h"

#include "engine/root/root.h"
#include "engine/sound/music_manager.h"
#include "platform/physics/collider.h"

namespace game {

void Interactable_map::describe(platform::ClassBuilder<Interactable_map>& c) {
  c.field("event_map_break", &Interactable_map::event_map_break)
      .field("sfx_mapa", &Interactable_map::sfx_mapa);
}

void Interactable_map::break_map() {
  if (sp_render && sp_replace_grab) sp_render->set_sprite(sp_replace_grab);
  if (auto* collider = get_component<platform::Collider>()) collider->set_enabled(false);
}

void Interactable_map::grab_item() {
  break_map();
  root::add_event(event_map_break);
  music_manager::play_sound(sfx_mapa, object().position());
}

void Interactable_map::scene_start() {
  check_start_disapear();
  if (root::get_event(event_map_break)) break_map();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_map)

}  // namespace game
