// The hotspot, menu, marker and inventory components as scene data sets them.
#include <gtest/gtest.h>

#include "engine/interaction/Change_Int_description_on_event.h"
#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/interaction/Interactable_actor.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/effecto_click.h"
#include "engine/interaction/verb_menu.h"
#include "platform/scene_data/scene_data.h"
#include "support/run_fixture.h"

namespace {

// The dialogue lists of the well carry a different letter each, \"a\" to \"h\", so a list filled
// from a neighbouring key shows up as a wrong letter. References are written as names or slash
// paths. They may point at the object itself, as \"well\" and \"menu\" do, or at one that comes
// later in the text: the panel names \"panel/next\" before its children are listed.
constexpr std::string_view kScene = R"({
  "objects": [
    {"name": "walk"},
    {"name": "well", "components": [
      {"class": "Interactable_actor", "walk_pointer": "walk", "center_pointer": "well",
       "can_be_use": true, "animate_combine_item": false, "disapear_when_grabed": false,
       "can_talk": true, "walk_to_use": false, "walk_to_talk": false, "walk_to_look": true,
       "is_door": true, "door_cant_skip": true, "door_fade": false, "door_autoname": false,
       "remove_combine_item": true, "display_name": "well", "use_animation": "kick",
       "grab_id": "bucket", "combine_id": "rope", "door_destination": "town",
       "door_start_step_name": "sp_town", "text_command_display_use": "open",
       "text_command_display_lookat": "l", "text_command_display_talkto": "t",
       "text_command_display_combine_first": "f", "text_command_display_combine_second": "s",
       "look_dialog": ["a"], "look_dialog_no_quantity": ["b"], "start_use_dialog": ["c"],
       "end_use_dialog": ["d"], "start_use_item_dialog": ["e"], "end_use_item_dialog": ["f"],
       "cant_use_dialog": ["g"], "cant_talk_dialog": ["h"], "unlimited_quantity": true,
       "quantity": 4, "grab_quantity": 2, "max_quantity_on_inventory": 9,
       "grab_event": "got_bucket", "look_event": "saw_well"},
      {"class": "Change_Int_description_on_event", "event_name": "e", "display_name": "n",
       "text_use": "u", "look_dialog": ["x"], "cant_use_dialog": ["y"]}],
     "children": [{"name": "marker", "components": [
       {"class": "Hotspot_fade_in_and_out", "effect_speed": 2, "prevent_deformation": true}]}]},
    {"name": "menu", "components": [{"class": "BoxCollider"}, {"class": "verb_menu",
       "use": "menu", "lookAt": "menu", "talkTo": "menu"}]},
    {"name": "panel", "components": [{"class": "Inventory_bh", "enable_mouse_over": true,
       "enable_mouse_wheel": false, "item_inventory": "ui/slot", "show_item_prefab": "ui/icon",
       "show_position": [0, 9], "speed": 20, "items_rows": 3, "nextbtn": "panel/next"}],
     "children": [{"name": "next", "components": [
       {"class": "btn_inv_change_page", "next_page": false}]}]},
    {"name": "squeeze", "components": [{"class": "effecto_click",
       "scale_efecto_multypiler": 0.5}]}
  ]
})";

class HotspotSceneData : public testkit::RunTest {};

// The text goes through parse_text and build, the same two steps for all components, and the
// values are then read back from the live objects rather than from the parsed data.
TEST_F(HotspotSceneData, EveryFieldIsSetByItsName) {
  std::vector<std::string> errors;
  auto data = platform::SceneData::parse_text("hotspots.json", kScene,
                                              platform::SceneData::Kind::scene, errors);
  // This has to be an ASSERT, because data is dereferenced on the next statement; the collected
  // parser messages are printed when it holds nothing.
  ASSERT_TRUE(data) << ::testing::PrintToString(errors);
  data->build(run());

  auto* well = run().find("well")->get_component<game::Interactable_actor>();
  ASSERT_NE(well, nullptr);
  // The name in the text has become a pointer to the built object, so it is compared by identity
  // with what find returns.
  EXPECT_EQ(well->walk_pointer.get(), run().find("walk"));
  // The flags are joined into one check, so a failure says that one of them is false but not which
  // one.
  EXPECT_TRUE(well->can_be_use && well->can_talk && well->is_door && well->door_cant_skip &&
              well->remove_combine_item && well->unlimited_quantity && well->walk_to_look);
  // Joined with ||, the check passes only if all six flags are false.
  EXPECT_FALSE(well->animate_combine_item || well->disapear_when_grabed || well->walk_to_use ||
               well->walk_to_talk || well->door_fade || well->door_autoname);
  EXPECT_EQ(well->use_animation, "kick");
  EXPECT_EQ(well->door_start_step_name, "sp_town");
  EXPECT_EQ(well->text_command_display_combine_second, "s");
  EXPECT_EQ(well->end_use_item_dialog, std::vector<std::string>{"f"});
  EXPECT_EQ(well->cant_talk_dialog, std::vector<std::string>{"h"});
  EXPECT_EQ(well->quantity, 4);
  EXPECT_EQ(well->grab_quantity, 2);
  EXPECT_EQ(well->max_quantity_on_inventory, 9);
  EXPECT_EQ(well->grab_event, "got_bucket");
  // Both components on the well define cant_use_dialog, \"g\" in the first and \"y\" in the
  // second. Reading \"y\" here shows that the values of one did not land in the other.
  auto* change = run().find("well")->get_component<game::Change_Int_description_on_event>();
  EXPECT_EQ(change->cant_use_dialog, std::vector<std::string>{"y"});
  EXPECT_EQ(run().find("well/marker")->get_component<game::Hotspot_fade_in_and_out>()->effect_speed,
            2);
  auto* menu = run().find("menu")->get_component<game::verb_menu>();
  // The three fields all name the menu object itself, so the check is only that each reference was
  // resolved to something.
  EXPECT_TRUE(menu->use && menu->lookAt && menu->talkTo);
  auto* panel = run().find("panel")->get_component<game::Inventory_bh>();
  EXPECT_TRUE(panel->enable_mouse_over);
  // A prefab reference keeps its path as text, unlike walk_pointer, which is compared as an
  // object.
  EXPECT_EQ(panel->item_inventory.path, "ui/slot");
  EXPECT_EQ(panel->show_position, (platform::Vec2{0, 9}));
  EXPECT_EQ(panel->items_rows, 3);
  // The button is reached through the panel's nextbtn reference, so this line covers both the
  // resolved path and the button's own field.
  EXPECT_FALSE(panel->Nextbtn()->next_page);
  EXPECT_FLOAT_EQ(
      run().find("squeeze")->get_component<game::effecto_click>()->scale_efecto_multypiler, 0.5f);
}

}  // namespace
