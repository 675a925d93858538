// The inventory panel as a player uses it: pages, counts, picking an item,
// examining, switching off and on with input, and the flying icons.
#include "engine/camera/camera_position.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/interaction/btn_inv_change_page.h"
#include "engine/interaction/btn_inv_deselect_item.h"
#include "engine/interaction/show_item_bh.h"
#include "hotspot_kit.h"
#include "platform/camera/camera.h"
#include "platform/input/input.h"
#include "platform/physics/polygon_collider.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/ui_text.h"
#include "support/pointer_driver.h"

namespace hotspotkit {
namespace {

using game::root;
using Lines = std::vector<std::string>;

class Panel : public HotspotTest {
 protected:
  // Returns the item names in slot order, leaving out slots that are missing, switched off or
  // without an item, so an empty page gives an empty list.
  std::vector<std::string> page() {
    std::vector<std::string> shown;
    for (auto& s : inventory->items)
      if (s && s->object().active_self() && s->info) shown.push_back(s->info->name);
    return shown;
  }
  bool next_shown() { return inventory->Nextbtn()->shown(); }
  bool prev_shown() { return inventory->Prevbtn()->shown(); }
};

// A lower execution_order starts earlier. The panel must be registered by the time the catcher
// starts, since that is when free input switches it on.
TEST_F(Panel, StartsBeforeTheClickCatcherSoFreeInputFindsItAndSwitchesItOn) {
  EXPECT_EQ(g().inventory.get(), inventory);
  EXPECT_LT(inventory->class_info().execution_order, catcher->class_info().execution_order);
  EXPECT_TRUE(inventory->object().active_self()) << "input is free: the panel is on";
  EXPECT_FALSE(inventory->show_state) << "and closed";
}

// Five columns and 20 slots to a page make four rows. With 21 items the first page is full and one
// item is left for the second, the smallest number that brings up the next button.
TEST_F(Panel, PagesHoldRowsTimesColumnsAndThePageButtonsShowWhereTheyLead) {
  open_inventory();
  EXPECT_TRUE(page().empty());
  EXPECT_FALSE(next_shown());
  EXPECT_FALSE(prev_shown());

  std::vector<std::string> all;
  for (int i = 0; i < 21; ++i) {
    all.push_back("thing_" + std::to_string(i));
    give(all.back());
  }
  ASSERT_EQ(inventory->items_colums, 5);
  ASSERT_EQ(inventory->items_per_page, 20);
  EXPECT_EQ(page(), std::vector<std::string>(all.begin(), all.begin() + 20));
  EXPECT_TRUE(next_shown());
  EXPECT_FALSE(prev_shown());

  tap(inventory->Nextbtn()->object().position().xy());
  EXPECT_EQ(page(), std::vector<std::string>{"thing_20"});
  EXPECT_FALSE(next_shown());
  EXPECT_TRUE(prev_shown());
  EXPECT_EQ(sounds().back(), "book_page");
  // The next button is hidden on the last page, so the tap goes through to what lies around the
  // panel and closes it. The page number is kept.
  tap(inventory->Nextbtn()->object().position().xy());
  EXPECT_EQ(inventory->actual_page, 2) << "a hidden button takes no tap";
  EXPECT_FALSE(inventory->show_state) << "the tap fell on the area around the panel";

  // The previous tap closed the panel, so it has to be opened again; it is still on page 2, from
  // where the other button leads back to 1.
  open_inventory();

  tap(inventory->Prevbtn()->object().position().xy());
  EXPECT_EQ(inventory->actual_page, 1);
}

// A single item has no number on it. A count of two shows \"2\" and picks the picture whose name
// ends in the count, and an item without a picture gets the fallback.
TEST_F(Panel, CountsShowFromTwoAndPicturesFollowTheCount) {
  give("rope");
  give("coin", 2);
  give("mystery");
  open_inventory();
  struct Case {
    const char* item;
    const char* label;
    const char* picture;
  };
  const Case cases[] = {{"rope", "", "spr_items_rope"},
                        {"coin", "2", "spr_items_coin_2"},
                        {"mystery", "", "spr_items_fallback"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    game::item_inventory_bh* slot = slot_of(c.item);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->quantity_text->text(), c.label);
    EXPECT_EQ(slot->sp_render_item->sprite_name(), c.picture);
  }
  // Two coins are held, but the count is taken from the argument, so asking for one gives the
  // plain picture.
  EXPECT_EQ(inventory->get_item_sprite("coin", 1)->name, "spr_items_coin");
}

// The first tap marks the crab's slot, plays its sound, hides the examine buttons and shows the
// deselect button. The second tap undoes this without adding a sound, so the list still holds the
// single \"toy\".
TEST_F(Panel, TappingAnItemSelectsItWithItsSoundAndTappingItAgainPutsItBack) {
  give("rope");
  give("crab");
  open_inventory();
  tap_slot("crab");
  EXPECT_EQ(inventory->item_selected, "crab");
  EXPECT_EQ(sounds(), Lines{"toy"});
  EXPECT_EQ(slot_of("crab")->sp_render_box->sprite_name(), "spr_slot_selected");
  EXPECT_EQ(slot_of("rope")->sp_render_box->sprite_name(), "spr_slot");
  for (auto& s : inventory->items) {
    // Slots without an item are passed over, since the rule concerns only those that show one.
    if (!s || !s->info) continue;
    EXPECT_FALSE(s->btn_exam->active_self()) << "no examining while holding";
  }
  EXPECT_TRUE(inventory->btn_deselect_item->object().active_self()) << "the touch build's button";

  tap_slot("crab");
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_EQ(sounds(), Lines{"toy"}) << "putting it back is silent";
  EXPECT_TRUE(slot_of("rope")->btn_exam->active_self());
  EXPECT_FALSE(inventory->btn_deselect_item->object().active_self());

  inventory->select_item("ghost");
  EXPECT_EQ(inventory->item_selected, "none") << "an item not held cannot be selected";
}

TEST_F(Panel, LabelsNameTheItemAndTheTouchButtonPutsTheItemBack) {
  key("label_rope");
  give("label_rope");
  // The labels that follow the pointer are tried on the desktop setting first; the flag goes back
  // to touch further down for the deselect button.
  g().mobile = false;
  open_inventory();
  game::floating_text* label = lines->txt_mouse.get();
  game::item_inventory_bh* slot = slot_of("label_rope");
  // The offset keeps the pointer within the slot but off its examine button, which would put the
  // examine word in front of the name.
  testkit::hover_world(run(), slot->object().position().xy() + Vec2{-0.5f, -0.3f});
  EXPECT_EQ(label->Text(), root::get_localized_text("label_rope"));
  testkit::hover_world(run(), slot->btn_exam->position().xy());
  EXPECT_EQ(label->Text(),
            root::get_localized_text("exam") + " " + root::get_localized_text("label_rope"));
  // A place with nothing under it, to see that the label is emptied when the pointer leaves.
  testkit::hover_world(run(), {-7.5f, -4.6f});
  EXPECT_EQ(label->Text(), "");

  g().mobile = true;
  tap_slot("label_rope");
  platform::Object& button = inventory->btn_deselect_item->object();
  ASSERT_TRUE(button.active_self());
  tap(button.position().xy());
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_FALSE(button.active_self());
}

// Blocking input clears item_selected, but the choice is remembered and comes back when input is
// freed. If the item was removed in between, neither the selection nor item_buffered may keep its
// name.
TEST_F(Panel, TheSelectionSurvivesBlockedInputUnlessTheItemIsGone) {
  give("rope");
  open_inventory();
  tap_slot("rope");
  root::set_Input_blocked(true);
  EXPECT_FALSE(inventory->object().active_self());
  EXPECT_EQ(inventory->item_selected, "none");
  root::set_Input_blocked(false);
  EXPECT_EQ(inventory->item_selected, "rope");
  EXPECT_TRUE(inventory->show_state) << "it stays open";

  root::set_Input_blocked(true);
  // Removed while input is blocked, so the remembered name no longer stands for a held item when
  // the panel comes back.
  root::remove_item("rope", 1);
  root::set_Input_blocked(false);
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_EQ(inventory->item_buffered, "none");
}

TEST_F(Panel, ExamineSpeaksTheDescriptionOrItsNumberedLines) {
  struct Case {
    const char* item;
    Lines lines;
  };
  // The three ways to find a text: one description, a numbered series spoken in order, and the
  // general look refusal when the item has neither.
  const Case cases[] = {
      {"crab", {"crab_desc"}},
      {"empty_glass_long", {"empty_glass_desc_1", "empty_glass_desc_2", "empty_glass_desc_3"}},
      {"bone", {"cant_look"}},
  };
  for (const Case& c : cases) give(c.item);
  open_inventory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    spoken.clear();
    examine(c.item);
    EXPECT_TRUE(blocked());
    settle();
    EXPECT_EQ(spoken, c.lines);
    EXPECT_TRUE(inventory->show_state) << "the panel stays open after the lines";
  }
}

// The first look adds the coupon, sets the event and speaks the line that mentions the item. The
// second look speaks the plain description and leaves the count at one.
TEST_F(Panel, TheSurvivalMagazineGivesItsCouponOnce) {
  give("surv_mag");
  open_inventory();
  examine("surv_mag");
  settle();
  EXPECT_EQ(held("disc_coupon"), 1);
  EXPECT_TRUE(root::get_event("cid_gets_discount"));
  EXPECT_EQ(spoken, Lines{"surv_mag_desc_item"});
  spoken.clear();
  examine("surv_mag");
  settle();
  EXPECT_EQ(held("disc_coupon"), 1);
  EXPECT_EQ(spoken, Lines{"surv_mag_desc"});
}

TEST_F(Panel, TheWalletIsEmptiedIntoTheInventoryWithoutIcons) {
  give("mongoose_wallet");
  open_inventory();
  examine("mongoose_wallet");
  // The exchange is checked before the lines have run: the full wallet is already gone and its
  // contents are held. Looking for an icon this early also matters because icons remove themselves
  // when they are done.
  EXPECT_EQ(held("mongoose_wallet"), 0);
  EXPECT_EQ(held("mongoose_wallet_empty"), 1);
  EXPECT_EQ(held("romkeys"), 1);
  EXPECT_EQ(run().find("flying_icon"), nullptr);
  settle();
  EXPECT_EQ(spoken, Lines{"mongoose_wallet_desc"});
}

// An icon waits 0.8 seconds before it leaves. Under blocked input each further one waits a second
// longer, giving 0.8, 1.8 and 2.8, while during a conversation all three keep 0.8. With input free
// the items arrive without icons.
TEST_F(Panel, ReceivedItemsFlyInOneSecondApartWhileInputIsBlocked) {
  struct Case {
    const char* what;
    bool blocked;
    bool tree;
    std::vector<float> escapes;  // of the icons made
  };
  const Case cases[] = {
      {"blocked: queued a second apart", true, false, {0.8f, 1.8f, 2.8f}},
      {"during a conversation: together", true, true, {0.8f, 0.8f, 0.8f}},
      {"input free: no icon", false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    inventory->reset_change_screen();
    root::set_Input_blocked(c.blocked);
    game::Dialog_tree* tree = nullptr;
    if (c.tree) {
      tree = run().create_object("tree")->add_component<game::Dialog_tree>();
      g().current_dialog_tree = tree;
    }
    for (const char* item : {"rope", "coin", "crab"}) root::add_item(item, 1, true);
    // Read before any frame runs, so the waiting times are still the full ones. Icons already
    // being destroyed are left out, as they may belong to the case before.
    std::vector<float> escapes;
    for (game::show_item_bh* icon : run().find_objects_of_type<game::show_item_bh>())
      if (!icon->destroying()) escapes.push_back(icon->time_to_escape);
    EXPECT_EQ(escapes, c.escapes);
    frames(1);
    for (game::show_item_bh* icon : run().find_objects_of_type<game::show_item_bh>())
      icon->object().destroy();
    // The global reference is cleared before the tree it points to is destroyed.
    g().current_dialog_tree = nullptr;
    if (tree) tree->object().destroy();
    root::set_Input_blocked(false);
    frames(1);
  }
}

// The checks follow the icon's clock. At 0.5 seconds it is still within its 0.8 second wait, at
// 1.5 it has glided to within 0.2 of the target, and by 1.8 it has faded and removed itself.
TEST_F(Panel, AFlyingIconWaitsAtThePlayerGlidesToThePanelAndFadesOut) {
  root::set_Input_blocked(true);
  root::add_item("rope", 1, true);
  auto* icon = run().find_object_of_type<game::show_item_bh>();
  ASSERT_NE(icon, nullptr);
  const Vec3 marker = player->camera_properties->object().position();
  seconds(0.5f);
  EXPECT_EQ(icon->object().position().xy(), marker.xy()) << "it waits at the player";
  EXPECT_FLOAT_EQ(icon->sp_render->alpha(), 1);
  seconds(1.0f);
  const Vec3 target = inventory->show_item_position->position();
  EXPECT_NEAR(icon->object().position().x, target.x, 0.2f);
  EXPECT_NEAR(icon->object().position().y, target.y, 0.2f);
  seconds(0.3f);
  EXPECT_EQ(run().find_object_of_type<game::show_item_bh>(), nullptr) << "gone once faded";
}

TEST_F(Panel, TheKeyTheWheelAndThePointerOpenAndCloseIt) {
  run().input().press_key("i");
  frames(1);
  EXPECT_TRUE(inventory->show_state);
  EXPECT_TRUE(inventory->mouse_Exit_deteccion->active_self());
  EXPECT_EQ(inventory->vault_sprite_renderer->sprite_name(), "spr_vault_open");
  // The key is let go before the wheel turns, so the closing that follows is the work of the wheel
  // alone.
  run().input().release_key("i");
  run().input().scroll(-1);
  frames(1);
  EXPECT_FALSE(inventory->show_state);
  EXPECT_EQ(inventory->vault_sprite_renderer->sprite_name(), "spr_vault_closed");
  run().input().scroll(1);
  // Opening sets show_state at once, but the panel slides; the extra frames let it reach its end
  // position at y 8.
  frames(20);
  EXPECT_TRUE(inventory->show_state);
  EXPECT_EQ(inventory->object().local_position(), (Vec3{0, 8, 0})) << "slid up at its speed";

  // With a detection area: the pointer entering opens it when asked to, leaving always closes.
  auto* area = run().create_object("detection")->add_component<platform::PolygonCollider>();
  // A strip along the bottom, from y -5 to -3. The pointer at (0, -4) is inside it and at (0, 2)
  // outside.
  area->set_outline(0, {{-9, -5}, {9, -5}, {9, -3}, {-9, -3}});
  inventory->collider_detection = area;
  inventory->enable_mouse_over = true;
  // The wheel left the panel open, so it is closed first; otherwise the pointer entering would
  // change nothing that could be seen.
  inventory->hide();
  testkit::hover_world(run(), {0, -4});
  EXPECT_TRUE(inventory->show_state);
  testkit::hover_world(run(), {0, 2});
  EXPECT_FALSE(inventory->show_state);
}

TEST_F(Panel, AWiderOrNarrowerPlayAreaRebuildsTheGrid) {
  ASSERT_EQ(inventory->items_colums, 5);
  // Cleared so that the message looked for at the end can only come from this rebuild.
  log().clear();
  run().find("main_camera")->get_component<platform::Camera>()->set_orthographic_size(6);
  frames(1);
  EXPECT_EQ(inventory->items_colums, 7) << "2 x 10.667 - (5 - 1.25) = 17.58 -> 7 columns";
  // Seven columns by the same four rows make 28 slots, so the slots were made anew and not just
  // moved.
  EXPECT_EQ(inventory->items.size(), 28u);
  EXPECT_TRUE(log().contains("reseting items"));
}

}  // namespace
}  // namespace hotspotkit
