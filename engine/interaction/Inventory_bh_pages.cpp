// The inventory panel's grid of slots and its pages.
#include <cmath>

#include "engine/display/resolution_manager.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "platform/core/run.h"

namespace game {

// Works out how many slots fit across the view and from that the page size. create_items runs it
// before placing slots, and the paging methods divide the item list by its result.
void Inventory_bh::calculate_display_limits() {
  const float half_width = resolution_manager::camera_width();
  platform::Object* parent = panel_parent();
  const float scale = parent ? parent->local_scale().x : 1.0f;
  const float first_x = first_item_position ? first_item_position->local_position().x : 0.0f;
  const float step = item_separation_x - 0.2f;
  // The view's full width, brought into the panel's scale, less the left edge of the first slot.
  // With half_width 5, scale 1, separation 1.2 and first_x 1, step is 1.0, room is 10 - 0.5 = 9.5,
  // and 9 columns fit.
  const float room = 2 * half_width / scale - (first_x - step / 2);
  const float columns = std::floor(room / step);
  // Degenerate layout data (a flipped or zero scale, a first slot off the view)
  // still gets one column, so pages always hold something.
  items_colums = std::isfinite(columns) && columns >= 1 ? static_cast<int>(columns) : 1;
  first_item_offset = -1.095f;
  // At least one row and one column keep items_per_page above zero, which the page arithmetic
  // needs to move forward.
  if (items_rows < 1) items_rows = 1;
  items_per_page = items_rows * items_colums;
}

// Builds the slots once, row by row, so that their order in items is the order in which
// fill_item_page hands out entries. The flag is raised even when no template exists, so the error
// is not logged again until reset_items lowers it.
void Inventory_bh::create_items() {
  if (items_created) return;
  calculate_display_limits();
  if (item_inventory.empty()) {
    run().log().error("inventory " + object().path() + " has no slot template");
  } else {
    const platform::Vec3 first =
        first_item_position ? first_item_position->local_position() : platform::Vec3{};
    for (int r = 0; r < items_rows; ++r) {
      for (int c = 0; c < items_colums; ++c) {
        platform::Object* o = run().scenes().instantiate(item_inventory.path, &object());
        if (!o) break;
        auto* slot = o->get_component<item_inventory_bh>();
        if (!slot) {
          run().log().error("inventory slot template " + item_inventory.path +
                            " carries no item_inventory_bh");
          o->destroy();
          break;
        }
        // For example, with first.x 1 and separation 1.2 the third column lands at 1 + 2.4 - 1.095
        // = 2.305.
        o->set_local_position(
            {first.x + item_separation_x * static_cast<float>(c) + first_item_offset,
             first.y + item_separation_y * static_cast<float>(r), first.z - 0.01f});
        o->set_local_scale(object().local_scale());
        slot->panel = this;
        if (c == 0) slot->hide_separator();
        items.emplace_back(slot);
      }
    }
  }
  items_created = true;
}

void Inventory_bh::reset_items() {
  run().log().info("reseting items");
  for (auto& slot : items)
    if (slot) slot->object().destroy();
  items.clear();
  // Must be lowered before create_items, which otherwise returns at once and leaves the panel with
  // no slots.
  items_created = false;
  create_items();
  fill_item_page();
}

// Turns the page number, which counts from 1, into a half-open range of item indexes and shows
// just the page buttons that lead somewhere. With 9 per page, page 2 and 14 items, the range 9 to
// 18 is cut to 9 to 14, the previous button shows and the next one hides.
void Inventory_bh::set_display_item_page() {
  const int count = root::get_item_count();
  first_item_display = items_per_page * (actual_page - 1);
  last_item_display = actual_page * items_per_page;
  if (btn_inv_change_page* prev = prevbtn.get()) {
    if (first_item_display != 0)
      prev->show();
    else
      prev->hide();
  }
  btn_inv_change_page* next = nextbtn.get();
  if (last_item_display < count) {
    if (next) next->show();
  } else {
    last_item_display = count;
    if (next) next->hide();
  }
}

void Inventory_bh::fill_item_page() {
  set_display_item_page();
  std::size_t slot = 0;
  for (int i = first_item_display; i < last_item_display && slot < items.size(); ++i, ++slot) {
    Inventory_item* entry = root::get_item(i);
    item_inventory_bh* s = items[slot].get();
    if (!entry || !s) continue;
    s->init(*entry, get_item_sprite(entry->name, entry->quantity));
  }
  // Slots beyond the last item are disabled, or a short page would still show entries from the
  // page before.
  for (; slot < items.size(); ++slot)
    if (item_inventory_bh* s = items[slot].get()) s->disable();
}

void Inventory_bh::next_page() {
  // Moves only if an item lies past this page: with 9 per page on page 1, a tenth item is needed.
  if (actual_page * items_per_page < root::get_item_count()) {
    ++actual_page;
    fill_item_page();
  }
}

void Inventory_bh::prev_page() {
  if (actual_page > 1) {
    --actual_page;
    fill_item_page();
  }
}

void Inventory_bh::check_page_has_items() {
  const int count = root::get_item_count();
  // Removing items can empty the last page. With 9 per page on page 2 and 9 items left, 9 >= 9
  // steps back to page 1. The refill follows in either case, since the remaining entries have
  // shifted.
  if (items_per_page * (actual_page - 1) >= count && count >= 1 && actual_page > 1) --actual_page;
  fill_item_page();
}

// Looks for a picture made for this quantity, then for the general one: "rum" with 2 tries
// "spr_items_rum_2" before "spr_items_rum". Names and pictures are matched by index. An unknown
// item gets the first picture, and an empty list gives null.
platform::SpriteRef Inventory_bh::get_item_sprite(const std::string& name, int q) const {
  const std::string counted = "spr_items_" + name + "_" + std::to_string(q);
  const std::string plain = "spr_items_" + name;
  // The wanted name is the outer loop, so a quantity picture wins even if the general one stands
  // earlier in the list.
  for (const char* wanted : {counted.c_str(), plain.c_str()})
    for (std::size_t i = 0; i < sprite_names.size() && i < item_graf.size(); ++i)
      if (sprite_names[i] == wanted) return item_graf[i];
  return item_graf.empty() ? nullptr : item_graf.front();
}

}  // namespace game
