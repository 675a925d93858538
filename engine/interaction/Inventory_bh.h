#pragma once
// The inventory panel: the current game's items as a grid of slots, page by
// page, that slides into view; the selected item, which rides on the pointer
// until it is used on a hotspot or combined with a second item; examining an
// item; and the flying icon of a received item. Switched off while input is
// blocked and on again when it is freed.
#include <string>
#include <vector>

#include "engine/interaction/item_combination_manager.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/resource_path.h"
#include "platform/render/sprite.h"

namespace platform {
class PolygonCollider;
class SpriteRenderer;
}  // namespace platform

namespace game {

class item_inventory_bh;
class btn_inv_change_page;
class btn_inv_deselect_item;

class Inventory_bh : public platform::Component {
  MURKMOOR_COMPONENT(Inventory_bh, platform::Component)

 public:
  static void describe(platform::ClassBuilder<Inventory_bh>& c);
  Inventory_bh();

  static constexpr float delay_show_item_grab_inc = 1.0f;  // seconds between flying icons

  bool enable_mouse_over = false;
  bool enable_mouse_wheel = true;
  platform::Ref<platform::Object> first_item_position;
  platform::ResourcePath item_inventory;  // template of one slot
  platform::Ref<platform::Object> mouse_Exit_deteccion;
  platform::ResourcePath show_item_prefab;  // template of the flying icon
  platform::Ref<platform::Object> show_item_position;
  platform::Ref<platform::Object> close_sign;
  platform::Ref<platform::PolygonCollider> collider_detection;
  platform::Ref<platform::PolygonCollider> collider_shape;
  std::vector<platform::SpriteRef> item_graf;     // the first is the fallback picture
  std::vector<platform::SpriteRef> vault_sprite;  // the tab: 0 closed, 1 open
  platform::Ref<platform::SpriteRenderer> vault_sprite_renderer;
  platform::Ref<btn_inv_deselect_item> btn_deselect_item;
  bool mouse_enter = false;
  item_combination_manager combinator;
  platform::Ref<btn_inv_change_page> nextbtn;
  platform::Ref<btn_inv_change_page> prevbtn;
  std::vector<platform::Ref<item_inventory_bh>> items;  // row by row, left to right
  std::vector<std::string> sprite_names;
  std::string item_selected = "none";  // the selected item
  std::string item_buffered = "none";  // the selection kept while switched off
  platform::Vec2 hide_position{0, 0};
  platform::Vec2 show_position{0, 8};
  platform::Vec2 target_position{0, 0};
  platform::Vec2 position;
  platform::Vec2 mouse_scroll;
  float speed = 50;
  float delay_show_item_grab = 0;
  float item_separation_x = 2.7f;
  float item_separation_y = -1.8f;
  float first_item_offset = -1.095f;
  int items_rows = 4;
  int items_colums = 5;
  int items_per_page = 20;
  int actual_page = 1;
  int first_item_display = 0;
  int last_item_display = 0;
  int sleep_update_by_frames = 0;
  bool items_created = false;
  bool show_state = false;
  float resWidth = 0;
  float currentCam = 0;

  const std::string& Item_selected() const { return item_selected; }
  bool has_item_selected() const { return item_selected != "none"; }
  btn_inv_change_page* Nextbtn() const;
  btn_inv_change_page* Prevbtn() const;

  // Selection.
  void select_item(const std::string& name);
  virtual void deselect_item();
  void reselect_item();
  void buffer_item_selected() { item_buffered = item_selected; }
  void check_hide_exam_btn();
  // The picture of an item at a count: "spr_items_<id>_<q>", "spr_items_<id>", the fallback.
  platform::SpriteRef get_item_sprite(const std::string& name, int q) const;
  // The item's sound when it is picked in the panel.
  void grab_sound(const std::string& name) const;

  // Pages.
  virtual void fill_item_page();
  void set_display_item_page();
  void next_page();
  void prev_page();
  void check_page_has_items();
  void calculate_display_limits();
  void create_items();
  void reset_items();

  // Open and closed; on and off.
  void show();
  void hide();
  void smart_open_close_inventory();
  void click_show() { show(); }
  void click_exit() { hide(); }
  virtual void Enable();
  virtual void Disable();
  // A cleaning scene change: the flying-icon queue starts again.
  void reset_change_screen() { delay_show_item_grab = 0; }

  // After a combination or an examine.
  void combination_succeded();
  void examine_sleep_exeption();
  void examine(const std::string& name, std::string key);

  // The flying pick-up icon of the item.
  virtual void show_item_grab(const std::string& name);
  float get_delay_show_item() const { return delay_show_item_grab; }

  void on_create() override;
  void scene_start() override;
  void frame_update() override;
  void pointer_click() override { show(); }

 private:
  void place_parent();
  void clear_selection();
  void pointer_check();
  platform::Object* panel_parent() const;
};

}  // namespace game
