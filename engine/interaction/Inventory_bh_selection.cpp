// The inventory panel's selected item, its sound, and what follows a combination.
#include <array>
#include <string_view>
#include <vector>

#include "engine/characters/Mouse_pointer_bh.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/btn_inv_deselect_item.h"
#include "engine/interaction/item_inventory_bh.h"
#include "engine/root/root.h"
#include "engine/saves/Inventory_item.h"
#include "engine/scenes/Obj_repository.h"
#include "engine/sound/music_manager.h"

namespace game {

// One tap has three meanings, depending on what is held: the same item is put back, a different
// one is tried as a combination with the held item, and with nothing held the tapped item is
// picked up.
void Inventory_bh::select_item(const std::string& name) {
  if (has_item_selected()) {
    if (item_selected == name)
      deselect_item();
    else
      combinator.try_combination(item_selected, name);
    return;
  }
  Inventory_item* held = root::get_item(name);
  // An item the player does not own leaves the selection untouched.
  if (!held) return;
  item_selected = name;
  if (Mouse_pointer_bh* pointer = root::state().mouse_pointer.get())
    pointer->display_selected_item(get_item_sprite(name, held->quantity), 0, false, false);
  // Has to come after item_selected is set, because that name is what the slots are given.
  check_hide_exam_btn();
  if (root::state().mobile)
    if (btn_inv_deselect_item* button = btn_deselect_item.get())
      button->set_sprite(get_item_sprite(name, 1));
}

void Inventory_bh::deselect_item() {
  clear_selection();
}

// Puts the selection back to the name "none" and takes the picture off the pointer and the touch
// button. The slots are refreshed even when nothing was selected, so calling it twice is harmless.
void Inventory_bh::clear_selection() {
  if (has_item_selected()) {
    item_selected = "none";
    if (Mouse_pointer_bh* pointer = root::state().mouse_pointer.get())
      pointer->display_selected_item(nullptr, 0, false, false);
    if (root::state().mobile)
      if (btn_inv_deselect_item* button = btn_deselect_item.get()) button->hide();
  }
  check_hide_exam_btn();
}

// Picks up the item named in item_buffered, if the hands are free. While something else is
// selected the buffer is kept for a later call; once tried, it is emptied even if the item is no
// longer owned.
void Inventory_bh::reselect_item() {
  if (item_buffered == "none" || has_item_selected()) return;
  select_item(item_buffered);
  item_buffered = "none";
}

void Inventory_bh::check_hide_exam_btn() {
  for (auto& slot : items)
    if (item_inventory_bh* s = slot.get()) s->update_selection(item_selected);
}

// Called by the combinator once the used items are gone, so the page check counts what is really
// left and can step back from an emptied page.
void Inventory_bh::combination_succeded() {
  deselect_item();
  check_page_has_items();
}

namespace {

enum class ItemSound { bottle, toy, coin, chain, key, diamond, fart };

// One sound and the exact item names that share it.
struct SoundGroup {
  ItemSound sound;
  std::vector<std::string_view> items;
};

// Built on the first call and kept for the rest of the run. The views point at string literals, so
// they stay valid as long as the table. A name listed in two groups would get the sound of the
// earlier one.
const std::array<SoundGroup, 7>& sound_groups() {
  static const std::array<SoundGroup, 7> groups = {{
      {ItemSound::bottle,
       {"clam_ink", "quill_and_ink", "evil_juice_bottle", "whiskey", "empty_glass",
        "empty_glass_long", "glas_fernet", "glas_of_beer", "pills_glass", "sewer_water_glass",
        "water_glass", "glue_solvent", "flash_of_diet_soda", "rum", "cafe_muerte", "worm_sufle"}},
      {ItemSound::toy, {"plush_snake", "crab"}},
      {ItemSound::coin, {"few_gold_coins", "under_gold_coins", "lot_of_money"}},
      {ItemSound::chain,
       {"radio", "potasium_deton", "potasium_deton_juice", "potasium_deton_ruber",
        "potasium_deton_ruber_juice", "cidtrap_cable_and_hook", "cidtrap_cable", "gears",
        "oiled_chain", "rusty_chain"}},
      {ItemSound::key,
       {"hammer", "hammer_and_nails", "metal_horse", "nails", "iron_rod", "screwdriver_bit",
        "multy_screwdriver_empty", "screwdriver", "gold_medal", "romkeys", "bath_key",
        "basement_key"}},
      {ItemSound::diamond, {"item_ruby", "diamond"}},
      {ItemSound::fart, {"ectoplasm", "gost_ecto", "worst_seahorse", "dead_fish"}},
  }};
  return groups;
}

// Hands back a reference into the repository, so it must be used while the repository lives. Each
// ItemSound has its case, and the last return only covers a value outside the enum.
const platform::ClipRef& clip_of(const Obj_repository& repo, ItemSound sound) {
  switch (sound) {
    case ItemSound::bottle:
      return repo.sfx_bottle;
    case ItemSound::toy:
      return repo.sfx_toy;
    case ItemSound::coin:
      return repo.sfx_coin;
    case ItemSound::chain:
      return repo.sfx_chain;
    case ItemSound::key:
      return repo.sfx_key;
    case ItemSound::diamond:
      return repo.sfx_grab_diamond;
    case ItemSound::fart:
      return repo.sfx_fart;
  }
  return repo.sfx_grab_item;
}

}  // namespace

// Searches the groups for the exact name and plays the first match: "rum" gives the bottle sound.
// An item in no group gets the general grab sound, so a new item needs an entry only if it should
// sound different. Without a repository nothing is played.
void Inventory_bh::grab_sound(const std::string& name) const {
  Obj_repository* repo = root::state().Obj_repo.get();
  if (!repo) return;
  for (const SoundGroup& group : sound_groups())
    for (std::string_view item : group.items)
      if (item == name) {
        music_manager::play_sound(clip_of(*repo, group.sound));
        return;
      }
  music_manager::play_sound(repo->sfx_grab_item);
}

}  // namespace game
