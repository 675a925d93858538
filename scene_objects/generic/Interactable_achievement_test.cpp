/*
 * Replaces look and use with test shortcuts, while talk unlocks its achievement and then goes on
 * to the base action.
 */
#include "scene_objects/generic/Interactable_achievement_test.h"

#include "engine/interaction/Inventory_bh.h"
#include "engine/names/constNames.h"
#include "engine/root/root.h"
#include "platform/core/run.h"

namespace game {

void Interactable_achievement_test::scene_start() {
  (void)root::get_all_achievements();
  check_start_disapear();
}

void Interactable_achievement_test::look_action() {
  // Input is blocked and released within this one call. An early return added between the two
  // would leave it blocked.
  root::set_Input_blocked(true);
  for (const std::string item : constNames::itemsNames)
    if (item != "none") root::add_item(item, 1, true);  // "none" is no item
  // The panel is only needed for the log line; the items are given without it.
  if (Inventory_bh* panel = root::state().inventory.get())
    run().log().info("item icon delay: " + std::to_string(panel->get_delay_show_item()));
  root::set_Input_blocked(false);
}

void Interactable_achievement_test::use_action() {
  root::change_scene("arcade_ending", true, true);
}

void Interactable_achievement_test::talk_action() {
  root::add_achievement("test_achiev_stat_20");
  Interactable_object::talk_action();
}

MURKMOOR_REGISTER_COMPONENT(Interactable_achievement_test)

}  // namespace game
