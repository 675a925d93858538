/*
 * Passes the scene name set in scene data to root_scene_changes on a click, and holds no other
 * state.
 */
#include "engine/scenes/change_scene.h"

#include "engine/root/root_scene_changes.h"

namespace game {

void change_scene::describe(platform::ClassBuilder<change_scene>& c) {
  c.field("scene_name", &change_scene::scene_name);
}

void change_scene::pointer_click() {
  root_scene_changes::change_scene(scene_name, false, true);
}

MURKMOOR_REGISTER_COMPONENT(change_scene)

}  // namespace game
