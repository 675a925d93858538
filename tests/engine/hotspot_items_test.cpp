// Items from the inventory on hotspots as a player uses them: accepted, refused
// with the item's own lines or the generic refusals, on doors, and the label
// shown while an item is held over a hotspot.
#include "engine/interaction/Change_Int_description_on_event.h"
#include "hotspot_kit.h"
#include "support/pointer_driver.h"

namespace hotspotkit {
namespace {

using game::root;
using Lines = std::vector<std::string>;

// Adds one gesture to the shared scene. The item must already have been given and a frame run
// before hold, since tap_slot looks for a live slot that shows it.
class Items : public HotspotTest {
 protected:
  // Opens the panel, picks the item and closes the panel again, as a player does.
  void hold(const std::string& item) {
    open_inventory();
    tap_slot(item);
    close_inventory();
    // A failed ASSERT leaves only hold, not the test that called it, so the test's later checks
    // still run.
    ASSERT_EQ(inventory->item_selected, item);
  }
};

TEST_F(Items, AnAcceptedItemLeavesAtTheTapAndItsUseGivesTheHotspotsItem) {
  auto* well = add_hotspot("well", {2.5f, 1, 0}, {2, 0, 0});
  well->combine_id = "rope";
  well->remove_combine_item = true;
  well->grab_id = "bucket";
  well->end_use_item_dialog = {"cant_look"};
  give("rope");
  frames(1);
  hold("rope");

  // With an item selected, the tap goes straight to the item's use: no verb menu opens and no verb
  // is chosen. The walk point at x 2 is away from the player's start at x 0, so the state between
  // tap and arrival can be checked.
  tap(well);
  EXPECT_EQ(held("rope"), 0) << "taken at the tap, before the walk";
  EXPECT_EQ(inventory->item_selected, "none");
  EXPECT_TRUE(blocked());
  EXPECT_EQ(player->buffered_action, "use_item");
  EXPECT_TRUE(player->path.has_value());
  settle();
  EXPECT_FLOAT_EQ(player->object().position().x, 2);
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 1);
  EXPECT_EQ(held("bucket"), 1);
  // The exact list also proves that no refusal was spoken on the way.
  EXPECT_EQ(spoken, Lines{"cant_look"});
  EXPECT_EQ(inventory->item_selected, "none") << "a used item is not selected again";
}

// The well wants a rope and gets a cane. The refusal is queued as a buffered action, so it is
// spoken after the walk, while the selection survives both the tap and the lines.
TEST_F(Items, ARefusedItemSpeaksItsOwnRefusalAndStaysSelected) {
  auto* well = add_hotspot("well", {2.5f, 1, 0}, {2, 0, 0});
  well->combine_id = "rope";
  give("cane");
  frames(1);
  hold("cane");
  tap(well);
  EXPECT_FALSE(blocked()) << "a refusal does not block input for the walk";
  EXPECT_EQ(player->buffered_action, "cant_use_item");
  EXPECT_EQ(inventory->item_selected, "cane");
  settle();
  EXPECT_FLOAT_EQ(player->object().position().x, 2) << "walked before refusing";
  EXPECT_EQ(spoken, Lines{"cane_generic_no_1"});
  EXPECT_EQ(inventory->item_selected, "cane") << "selected again once the lines end";
  EXPECT_EQ(held("cane"), 1);
}

TEST_F(Items, AnItemWithoutItsOwnRefusalGetsTheGenericRefusalsInTurn) {
  auto* well = add_hotspot("well", {2.5f, 1, 0}, {2.5f, 0, 0});
  well->combine_id = "bucket";
  well->walk_to_use = false;
  give("rope");
  frames(1);
  hold("rope");
  // The refused rope stays selected, so each round needs just a tap. Four refusals exist, so the
  // fifth round wraps back to generic_no0.
  for (int i = 0; i < 5; ++i) {
    tap(well);
    settle();
  }
  EXPECT_EQ(spoken,
            (Lines{"generic_no0", "generic_no1", "generic_no2", "generic_no3", "generic_no0"}));
  // Switching between the use refusals and the item refusals starts each anew.
  spoken.clear();
  // A selected item would turn the next tap into an item use, and choose would then find no open
  // menu.
  inventory->deselect_item();
  use_verb(well, "grab");
  settle();
  hold("rope");
  tap(well);
  settle();
  // The loop ended on generic_no0, so an unbroken cycle would go on with generic_no1. Getting
  // generic_no0 again shows that the refused grab in between restarted it.
  EXPECT_EQ(spoken, (Lines{"cant_grab", "generic_no0"}));
}

TEST_F(Items, SomeItemsAndHotspotsHaveFixedRefusals) {
  struct Case {
    const char* hotspot;
    const char* item;
    Lines expected;
  };
  // The rows also show precedence. The picture's line wins even on croco_guard, which has a line
  // of its own for metal_horse. The ruffo hotspot overrides the cane's own refusal, while
  // glue_bucket, special only for the letter, lets the cane's refusal through.
  const Case cases[] = {
      {"any_hotspot", "glue_rino_pic", {"glue_rino_pic_item"}},
      {"croco_guard", "glue_rino_pic", {"glue_rino_pic_item"}},
      {"town_alley_ruffo_", "cane", {"town_alley_ruffo_grrr"}},
      {"glue_bucket",
       "letter",
       {"glue_bucket_item_love_letter_1", "glue_bucket_item_love_letter_2"}},
      {"glue_bucket", "cane", {"cane_generic_no_1"}},
      {"croco_guard", "metal_horse", {"guards_item_metalhorse"}},
  };
  auto* h = add_hotspot("h", {2.5f, 1, 0}, {2.5f, 0, 0});
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hotspot) + " / " + c.item);
    spoken.clear();
    // The refusal is looked up by display_name, so one hotspot can stand in for every row by being
    // renamed.
    h->display_name = c.hotspot;
    // The refusal is called directly, without a tap or a selected item, so the item's name and the
    // user have to be set by hand first.
    h->last_string_item_combine = c.item;
    h->current_user = player;
    h->cant_use_item_action();
    settle();
    EXPECT_EQ(spoken, c.expected);
  }
}

// A scene's hotspot that wants three of an item.
class ThreeCoins : public game::Interactable_object {
 public:
  // Replaces the check against combine_id, which this hotspot leaves unset, with one that also
  // counts.
  void use_with_item_selected() override { check_combination("coin", 3); }
};

// Two coins fall short of three, and the right item in too small a number takes the same refusal
// path as a wrong one.
TEST_F(Items, TooFewOfTheRightItemIsRefusedLikeAWrongItem) {
  auto* slot_machine = add_hotspot<ThreeCoins>("slot_machine", {2.5f, 1, 0}, {2.5f, 0, 0});
  slot_machine->walk_to_use = false;
  give("coin", 2);
  frames(1);
  hold("coin");
  tap(slot_machine);
  EXPECT_EQ(player->buffered_action, "cant_use_item");
  settle();
  EXPECT_EQ(spoken, Lines{"generic_no0"});
  EXPECT_EQ(inventory->item_selected, "coin");

  // Brings the count from 2 to 3. The coin is still selected after the refusal, so the tap follows
  // without another hold.
  give("coin");
  tap(slot_machine);
  EXPECT_EQ(player->buffered_action, "use_item");
  settle();
  EXPECT_EQ(player->body->count("set_trigger", "grab"), 1);
}

// A scene's hotspot that takes either of two items, two at a time.
class TwoKinds : public game::Interactable_object {
 public:
  // The quantity applies to whichever kind is used: two blue keys are enough without a red one.
  void use_with_item_selected() override { check_combinations({"red_key", "blue_key"}, 2); }
};

TEST_F(Items, AHotspotTakingSeveralItemsAcceptsTheFirstHeldOftenEnough) {
  struct Case {
    const char* item;
    int q;
    const char* action;
  };
  // blue_key is second in the hotspot's list, so the first row proves that the search goes past
  // red_key. The other two fail on the count and on the kind.
  const Case cases[] = {{"blue_key", 2, "use_item"},
                        {"blue_key", 1, "cant_use_item"},
                        {"green_key", 2, "cant_use_item"}};
  auto* gate = add_hotspot<TwoKinds>("gate", {2.5f, 1, 0}, {2.5f, 0, 0});
  gate->remove_combine_item = true;
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " x" + std::to_string(c.q));
    give(c.item, c.q);
    // Selecting directly skips the panel, and calling the hotspot skips the tap, so current_user
    // is set here for the action to have a player.
    inventory->select_item(c.item);
    gate->current_user = player;
    gate->use_with_item_selected();
    EXPECT_EQ(player->buffered_action, c.action);
    EXPECT_EQ(gate->Last_string_item_combine(), c.item);
    const bool taken = std::string(c.action) == "use_item";
    // An accepted use takes the whole required count, 2 - 2 = 0, while a refused one leaves what
    // was given.
    EXPECT_EQ(held(c.item), taken ? 0 : c.q);
    settle();
    // Clears what a refused row leaves behind, so that its count cannot add to a later row's.
    root::remove_item(c.item, c.q);
    inventory->deselect_item();
  }
}

// An item held over a door neither uses the door nor gets refused: the player walks to the tapped
// spot, no hotspot is remembered as the target and the scene stays the same.
TEST_F(Items, AnItemOnADoorIsATapOnTheFloor) {
  auto* door = add_hotspot("door", {-3, 1, 0}, {-3, 0, 0});
  door->is_door = true;
  door->door_destination = "town_alley";
  give("rope");
  frames(1);
  hold("rope");
  tap(door);
  ASSERT_TRUE(player->path.has_value());
  EXPECT_EQ(player->script_obj_selected.get(), nullptr);
  settle();
  Vec3 at = player->object().position();
  // The tolerance is just over half the grid's 0.5 step, the furthest the nearest node can be on
  // one axis. The y check tells the tap at 1 from the door's walk point at 0.
  EXPECT_NEAR(at.x, -3, 0.26f) << "it walked to the node nearest the tap";
  EXPECT_NEAR(at.y, 1, 0.26f);
  EXPECT_EQ(inventory->item_selected, "rope");
  EXPECT_EQ(run().scenes().active_scene_name(), "splash_copyright");
}

TEST_F(Items, TheHeldItemNamesTheHotspotInTheLabelOffTheTouchBuild) {
  // Registers both names as texts, since the expected labels are built through the same localized
  // lookup.
  key("hover_rope");
  key("hover_well");
  auto* well = add_hotspot("hover_well", {2.5f, 1, 0}, {2.5f, 0, 0});
  give("hover_rope");
  frames(1);
  game::floating_text* label = lines->txt_mouse.get();
  const std::string plain = root::get_localized_text("hover_well");
  const std::string with_item = root::get_localized_text("use") + " " +
                                root::get_localized_text("hover_rope") + " " +
                                root::get_localized_text("with") + " " + plain;

  testkit::hover_world(run(), {2.5f, 1});
  EXPECT_EQ(well->last_string_display, plain);
  EXPECT_EQ(label->Text(), "") << "the touch build computes the label but shows none";
  // This point is outside the box around (2.5, 1), so the next hover enters the hotspot afresh and
  // the label is worked out again.
  testkit::hover_world(run(), {0, -3});

  g().mobile = false;
  testkit::hover_world(run(), {2.5f, 1});
  EXPECT_EQ(label->Text(), plain);
  EXPECT_EQ(g().last_interactable_Object_over.get(), well);
  testkit::hover_world(run(), {0, -3});
  EXPECT_EQ(label->Text(), "");
  EXPECT_EQ(g().last_interactable_Object_over.get(), nullptr);

  // The rope has been in the inventory all along and the label stayed plain: it is the selection
  // that changes it, not possession.
  inventory->select_item("hover_rope");
  testkit::hover_world(run(), {2.5f, 1});
  EXPECT_EQ(label->Text(), with_item);
}

TEST_F(Items, ADescriptionChangesOnceItsEventIsRecorded) {
  game::Interactable_object* sign = nullptr;
  game::Change_Int_description_on_event* change = nullptr;
  {
    // Keeps the hotspot and the component added to it in one build, around the scope that
    // add_hotspot opens itself.
    platform::Run::BuildScope scope(run());
    sign = add_hotspot("sign", {2.5f, 1, 0}, {2.5f, 0, 0});
    change = sign->object().add_component<game::Change_Int_description_on_event>();
  }
  // The two look lines differ, so the line spoken at the end tells which description is in force.
  sign->look_dialog = {"cant_look"};
  change->event_name = "sign_read";
  change->display_name = "old_coat";
  change->look_dialog = {"cant_talk"};
  g().mobile = false;
  frames(1);

  testkit::hover_world(run(), {2.5f, 1});
  EXPECT_EQ(sign->display_name, "sign") << "not before the event";
  // The change is picked up when the pointer comes over the hotspot, so it has to leave and return
  // after the event is added.
  testkit::hover_world(run(), {0, -3});
  root::add_event("sign_read");
  testkit::hover_world(run(), {2.5f, 1});
  EXPECT_EQ(sign->display_name, "old_coat");
  EXPECT_EQ(lines->txt_mouse->Text(), root::get_localized_text("old_coat"))
      << "the new name shows at once";
  EXPECT_TRUE(change->apply_changes);
  EXPECT_EQ(sign->text_command_display_use, "grab") << "\"none\" keeps the use label";
  use_verb(sign, "look");
  settle();
  EXPECT_EQ(spoken, Lines{"cant_talk"});
}

}  // namespace
}  // namespace hotspotkit
