/*
 * Runs the inventory panel's opening, closing, sliding and switching on and off. show and hide
 * only change the state and set target_position; frame_update then moves the panel there step by
 * step. The key, the wheel and the pointer's entering or leaving the detection area all end in
 * those two calls. scene_start publishes the panel in the root state, builds the slots and leaves
 * it switched off, so Enable must run before it can be used. Disable and Enable carry the
 * selection across through item_buffered.
 */
#include "engine/interaction/Inventory_bh.h"

#include <algorithm>
#include <cmath>

#include "engine/characters/Game_Character.h"
#include "engine/display/Screen.h"
#include "engine/display/resolution_manager.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/btn_inv_deselect_item.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/math/calculation.h"
#include "engine/root/root.h"
#include "platform/camera/camera.h"
#include "platform/core/run.h"
#include "platform/input/input.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"

namespace game {

void Inventory_bh::describe(platform::ClassBuilder<Inventory_bh>& c) {
  using I = Inventory_bh;
  c.field("enable_mouse_over", &I::enable_mouse_over)
      .field("enable_mouse_wheel", &I::enable_mouse_wheel)
      .field("first_item_position", &I::first_item_position)
      .field("item_inventory", &I::item_inventory)
      .field("mouse_Exit_deteccion", &I::mouse_Exit_deteccion)
      .field("show_item_prefab", &I::show_item_prefab)
      .field("show_item_position", &I::show_item_position)
      .field("close_sign", &I::close_sign)
      .field("collider_detection", &I::collider_detection)
      .field("collider_shape", &I::collider_shape)
      .field("item_graf", &I::item_graf)
      .field("vault_sprite", &I::vault_sprite)
      .field("vault_sprite_renderer", &I::vault_sprite_renderer)
      .field("btn_deselect_item", &I::btn_deselect_item)
      .field("nextbtn", &I::nextbtn)
      .field("prevbtn", &I::prevbtn)
      .field("hide_position", &I::hide_position)
      .field("show_position", &I::show_position)
      .field("speed", &I::speed)
      .field("item_separation_x", &I::item_separation_x)
      .field("item_separation_y", &I::item_separation_y)
      .field("items_rows", &I::items_rows)
      // Before the input controller, whose start switches the panel on.
      .order(50)
      .op("show", &I::show)
      .op("hide", &I::hide)
      .op("smart_open_close_inventory", &I::smart_open_close_inventory)
      .op("click_show", &I::click_show)
      .op("click_exit", &I::click_exit)
      .op("buffer_item_selected", &I::buffer_item_selected)
      .op("deselect_item", &I::deselect_item)
      .op("next_page", &I::next_page)
      .op("prev_page", &I::prev_page)
      .op("fill_item_page", &I::fill_item_page)
      .op("reset_items", &I::reset_items)
      .op("reset_change_screen", &I::reset_change_screen)
      .op("select_item", &I::select_item)
      .op("show_item_grab", &I::show_item_grab);
}

Inventory_bh::Inventory_bh() : combinator(this) {}

btn_inv_change_page* Inventory_bh::Nextbtn() const {
  return nextbtn.get();
}
btn_inv_change_page* Inventory_bh::Prevbtn() const {
  return prevbtn.get();
}

platform::Object* Inventory_bh::panel_parent() const {
  return object().parent();
}

void Inventory_bh::on_create() {
  if (platform::PolygonCollider* detection = collider_detection.get()) {
    detection->set_enabled(true);
    // The detection area borrows its outline from a separate shape object, which is then switched
    // off because only the copied outline is needed.
    if (platform::PolygonCollider* shape = collider_shape.get()) {
      detection->set_outline(0, shape->outline(0));
      shape->object().set_active(false);
    }
  }
  sprite_names.clear();
  // An empty picture still gets an empty name, so an index into sprite_names fits item_graf too.
  for (const platform::SpriteRef& s : item_graf)
    sprite_names.push_back(s ? s->name : std::string());
}

void Inventory_bh::place_parent() {
  platform::Object* parent = panel_parent();
  platform::Camera* cam = platform::Camera::main(run());
  if (!parent || !cam) return;
  // Only the depth: the parent is the panel's anchor and keeps its place, so
  // switching on while the panel is open never moves the anchor along.
  platform::Vec3 p = parent->position();
  // With the camera at z -10 the anchor goes to -7.
  parent->set_position({p.x, p.y, cam->object().position().z + 3});
}

void Inventory_bh::scene_start() {
  place_parent();
  resWidth = static_cast<float>(Screen::width());
  root::state().inventory = this;
  // The slide starts from where the scene placed the panel, not from hide_position.
  position = object().local_position().xy();
  create_items();
  // Must come last: it deactivates the object after the slots exist.
  Disable();
}

void Inventory_bh::frame_update() {
  const float width = static_cast<float>(Screen::width());
  const float half_width = resolution_manager::camera_width();
  // currentCam starts at 0 and scene_start does not set it, so the first update with a nonzero
  // camera width also rebuilds the slots.
  if (resWidth != width || currentCam != half_width) {
    reset_items();
    resWidth = width;
    currentCam = half_width;
  }
  // A sleeping update skips keys, wheel, sliding and the pointer check, while the width check
  // above and the icon delay below still run.
  if (sleep_update_by_frames > 0) {
    --sleep_update_by_frames;
  } else {
    platform::Input& input = run().input();
    if (input.key_pressed("i")) smart_open_close_inventory();
    mouse_scroll = {0, input.wheel_delta()};
    if (enable_mouse_wheel) {
      if (mouse_scroll.y > 0)
        show();
      else if (mouse_scroll.y < 0)
        hide();
    }
    if (position != target_position) {
      const platform::Vec2 d = target_position - position;
      const float length = std::sqrt(d.x * d.x + d.y * d.y);
      const float step = speed * run().delta_time();
      // Snapping when the rest is no longer than one step prevents overshooting and keeps a zero
      // length out of the division. At speed 50 and 0.02 seconds a step is 1 unit, so (0,0) to
      // (0,8) takes about 8 updates.
      position = length <= step ? target_position : position + d * (step / length);
    }
    // The local z is written as 0 each time, so the panel's depth comes from its parent, set in
    // place_parent.
    object().set_local_position({position.x, position.y, 0});
    pointer_check();
  }
  if (delay_show_item_grab > 0) delay_show_item_grab -= run().delta_time();
}

// Acts only on the change between outside and inside, remembered in mouse_enter, so a resting
// pointer does not reopen a panel closed by key or wheel. Leaving hides the panel even when
// enable_mouse_over is off. Without a detection collider the pointer counts as outside.
void Inventory_bh::pointer_check() {
  platform::PolygonCollider* detection = collider_detection.get();
  const platform::Vec3 pointer = calculation::get_mouse_position();
  if (detection && detection->overlap_point(pointer.xy())) {
    if (!mouse_enter) {
      if (enable_mouse_over) show();
      mouse_enter = true;
    }
  } else if (mouse_enter) {
    hide();
    mouse_enter = false;
  }
}

void Inventory_bh::show() {
  // Repeated calls, such as further wheel turns, must not cancel the player's walk again.
  if (show_state) return;
  if (Game_Character* player = root::state().player_script.get()) {
    player->cancel_walk();
    player->clean_character_actions();
  }
  show_state = true;
  if (Game_Character* player = root::state().player_script.get()) player->hide_verb_coin();
  // A requested redraw is held until the panel opens, and clearing the flag makes it happen once.
  if (resolution_manager::state().redraw_inventory) {
    resolution_manager::state().redraw_inventory = false;
    reset_items();
  }
  if (platform::Object* exit_area = mouse_Exit_deteccion.get()) exit_area->set_active(true);
  target_position = show_position;
  if (platform::SpriteRenderer* tab = vault_sprite_renderer.get(); tab && vault_sprite.size() > 1)
    tab->set_sprite(vault_sprite[1]);
  if (root::state().mobile)
    if (platform::Object* sign = close_sign.get()) {
      platform::Object* parent = panel_parent();
      const float s = parent ? parent->local_scale().x : 1.0f;
      // Divides by the parent's scale to get a local offset: a camera width of 8 at scale 2 gives
      // x 4. A zero scale gives 0 instead of a division by zero.
      const float x = s != 0 ? resolution_manager::camera_width() / s : 0.0f;
      platform::Vec3 p = sign->local_position();
      sign->set_local_position({x, p.y, p.z});
      sign->set_active(true);
    }
}

// Mirrors show, but leaves the player's walk and actions alone.
void Inventory_bh::hide() {
  if (!show_state) return;
  show_state = false;
  if (platform::Object* exit_area = mouse_Exit_deteccion.get()) exit_area->set_active(false);
  target_position = hide_position;
  if (platform::SpriteRenderer* tab = vault_sprite_renderer.get(); tab && !vault_sprite.empty())
    tab->set_sprite(vault_sprite[0]);
  if (root::state().mobile)
    if (platform::Object* sign = close_sign.get()) sign->set_active(false);
}

void Inventory_bh::smart_open_close_inventory() {
  if (show_state)
    hide();
  else
    show();
}

void Inventory_bh::Enable() {
  object().set_active(true);
  place_parent();
  fill_item_page();
  // Comes after fill_item_page, so the buffered item is selected again on slots that are already
  // filled.
  reselect_item();
}

void Inventory_bh::Disable() {
  // Saved before clear_selection, otherwise Enable would have no selection to bring back.
  item_buffered = item_selected;
  clear_selection();
  object().set_active(false);
}

// Forgets that the pointer was inside and skips one update. With mouse_enter false, a pointer now
// outside the area does not trigger hide, and one still inside counts as entering anew.
void Inventory_bh::examine_sleep_exeption() {
  mouse_enter = false;
  sleep_update_by_frames = 1;
}

MURKMOOR_REGISTER_COMPONENT(Inventory_bh)

}  // namespace game
