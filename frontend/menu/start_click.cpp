/*
 * Opens the menu's save slots on a click or when a timer runs out. on_create reloads the saves and
 * then gathers the snapshots that btn_saveslot::refresh reads. click switches the colliders, zooms
 * the camera and sets fade_in, and frame_update carries out the fade.
 */
#include "frontend/menu/start_click.h"

#include "engine/camera/Effect_zoom_camera.h"
#include "engine/math/calculation.h"
#include "engine/root/root_scene_changes.h"
#include "engine/saves/saveload_bh.h"
#include "platform/physics/box_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/run.h"

namespace game {

void start_click::describe(platform::ClassBuilder<start_click>& c) {
  c.field("sp_render_array", &start_click::sp_render_array)
      .field("alpha_init", &start_click::alpha_init)
      .field("speed_alpha", &start_click::speed_alpha)
      .field("expire_timer", &start_click::expire_timer)
      .field("fade_in", &start_click::fade_in)
      .field("colliders", &start_click::colliders)
      .field("self_collider", &start_click::self_collider)
      .field("cam_zoom_script", &start_click::cam_zoom_script)
      .field("has_click", &start_click::has_click)
      .op("click", &start_click::click);
}

void start_click::on_create() {
  // The slots show what the file holds, not what this run changed without saving.
  saveload_bh::Load();
  load_snapshots();
  root_scene_changes::play_music("music_main_menu", true);
}

void start_click::load_snapshots() {
  // Sizing the list first keeps every index in the loop valid and drops snapshots from an earlier
  // load.
  snapshots.assign(kSlots, nullptr);
  for (int slot = 0; slot < kSlots; ++slot) snapshots[slot] = saveload_bh::get_snapshot(slot);
}

void start_click::frame_update() {
  float dt = run().delta_time();
  if (!has_click) {
    // The timer runs only until the first click, whether that comes from the player or from here.
    expire_timer -= dt;
    if (expire_timer < 0) click();
  }
  if (fade_in && alpha_init < 1) {
    // At speed 2 and 0.25 s per frame, going from 0 to 1 takes two steps. Once the end is reached,
    // the return below leaves the sprites alone.
    alpha_init += speed_alpha * dt;
  } else if (!fade_in && alpha_init > 0) {
    alpha_init -= speed_alpha * dt;
  } else {
    return;
  }
  change_alpha();
}

void start_click::click() {
  // Opening happens once; later clicks change nothing.
  if (has_click) return;
  if (platform::BoxCollider* own = self_collider.get()) own->set_enabled(false);
  for (auto& c : colliders)
    if (c) c->set_enabled(true);
  if (Effect_zoom_camera* zoom = cam_zoom_script.get()) zoom->set_zoom(kSlotZoom);
  fade_in = true;
  has_click = true;
}

void start_click::change_alpha() {
  for (auto& sprite : sp_render_array)
    if (sprite) calculation::change_alpha(alpha_init, sprite.get());
}

MURKMOOR_REGISTER_COMPONENT(start_click)

}  // namespace game
