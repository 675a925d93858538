// Every element of the story kit a player taps, tapped at its screen point
// through the router, with what the tap does: the verb buttons, the choices on
// both menus, the inventory's items, page, examine, deselect and close buttons,
// the show-hotspots button, the line skip and the rating prompt's buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/interaction/Hotspot_fade_in_and_out.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/names/constNames.h"
#include "kit_room.h"
#include "platform/camera/camera.h"
#include "platform/input/pointer_router.h"
#include "platform/physics/collider.h"
#include "platform/services/preferences.h"
#include "platform/ui/canvas.h"
#include "support/pointer_driver.h"
#include "support/tap_driver.h"
#include "support/test_names.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Adds nothing to the fixture; the empty class only gives these tests a suite of their own.
// GoogleTest does not let TEST_F and TEST_P share a suite, so the parameterised tests use
// KitAtZoom.
class KitTaps : public kitroom::KitRoomTest {};

TEST_F(KitTaps, VerbButtonsHandTheirVerb) {
  // One tap sequence: the hotspot's object path, the verb button to press and the key of the line
  // that must follow. All cases run in the same room, one after another.
  struct Case {
    const char* hotspot;
    const char* verb;
    const char* line;
  };
  const Case cases[] = {
      {"crate", "look", "dan_basement_box_exam"},
      {"crate", "grab", "dan_basement_box_nograb"},  // not usable: its refusal
      {"crate", "talk", "cant_talk"},
      {"alberto", "look", "dark_alberto_exam"},
  };
  enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hotspot) + " " + c.verb);
    ASSERT_TRUE(verb(c.hotspot, c.verb));
    ASSERT_TRUE(until_line());
    EXPECT_EQ(current_line(), c.line);
    EXPECT_FALSE(menu()->object().active_self());
    // The line has to end before the next case. While it plays, input is blocked and the click
    // catcher lies in front of the hotspots, so the next verb would not reach its target.
    settle();
  }
  // A press beside the buttons closes the menu with no verb.
  ASSERT_TRUE(tap("crate"));
  ASSERT_TRUE(menu()->object().active_self());
  frames(10);
  // The point is measured from the menu itself, 1.5 units right and 2.5 down, so it follows the
  // menu wherever it opened.
  testkit::tap_world(run(), menu()->object().position().xy() + platform::Vec2{1.5f, -2.5f});
  EXPECT_FALSE(menu()->object().active_self());
  // Closing must leave neither a waiting verb nor a chosen target behind, or the player could
  // still act on the crate.
  EXPECT_EQ(player()->buffered_action, "none");
  EXPECT_FALSE(player()->script_obj_selected);
}

TEST_F(KitTaps, WorldSpaceChoiceButtonsArePickedInFrontOfTheBlockedCatcher) {
  // The flag sets the tree's oldDialog, so the choices appear as buttons in tree->btn_items and
  // not as lines of the panel.
  enter(/*world_buttons=*/true);
  ASSERT_TRUE(verb("alberto", "talk"));
  ASSERT_TRUE(until([&] { return !tree->btn_items.empty(); }, 2000));
  // Checked before tapping, because the test proves something only while input is blocked: a pick
  // then gets through only if the button lies in front of the catcher.
  ASSERT_TRUE(game::root::Input_blocked());
  ASSERT_EQ(tree->btn_items.size(), 2u);
  frames(10);  // a button takes picks 0.1 s after it shows
  ASSERT_TRUE(tap(choice_button("darkalb_a_1")));
  ASSERT_TRUE(until_line());
  EXPECT_EQ(current_line(), "darkalb_a_1");
  // The old buttons must be gone here, otherwise the wait below would end at once on them and not
  // on the newly offered ones.
  EXPECT_TRUE(tree->btn_items.empty());
  // Back at the same choices: the exit this time.
  ASSERT_TRUE(until([&] { return !tree->btn_items.empty(); }, 2000));
  frames(10);
  // Drops what the first choice voiced, so that the exact match below sees only the two keys of
  // the exit choice.
  voiced.clear();
  ASSERT_TRUE(tap(choice_button("darkalb_c_1")));
  settle();
  EXPECT_THAT(voiced, ElementsAre("darkalb_c_1", "darkalb_c_2"));
  EXPECT_FALSE(g().current_dialog_tree);
}

TEST_F(KitTaps, EveryRowOfAWrappedChoiceOnThePanelPicksIt) {
  // The middle choice shows a text long enough for two rows of the panel.
  enter(false, {choice("darkalb_a_", "none"), titled("darkalb_a_2", "darkalb_b_", "none"),
                choice("darkalb_c_", "exit")});
  ASSERT_TRUE(verb("alberto", "talk"));
  ASSERT_TRUE(until([&] { return panel()->object().active_self(); }, 2000));
  game::DialogItem* middle = nullptr;
  // itemIndex counts the offered choices from 0, so 1 is the middle one of three.
  for (auto& line : panel()->itemsObject)
    if (line && line->itemIndex == 1) middle = line.get();
  ASSERT_NE(middle, nullptr);
  const float h = middle->GetHeight();
  // Two rows at size 50 with a spacing of 1.2 take 2 * 60 = 120 pixels. A line that is not taller
  // than that has not wrapped, and the row centres below would mean nothing.
  ASSERT_GT(h, 2 * 50 * 1.2f) << "the middle choice wraps onto two rows";
  // The two text rows (upper-aligned, 60 px each, under the line's top), in panel pixels.
  const platform::Vec2 base = panel()->canvas->world_to_screen(middle->object().position());
  // Heights are counted up from the line's position. With h = 130 the upper row's centre is at 100
  // and the second row's at 40.
  for (float row_centre : {h - 30, h - 90}) {
    SCOPED_TRACE(row_centre);
    platform::Collider* hit = run().pointer().hit_test_screen(base + platform::Vec2{0, row_centre});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(&hit->object(), &middle->object());
  }
  // Taps the second row, which a tap area only one row high at the top would miss.
  testkit::tap_screen(run(), base + platform::Vec2{0, h - 90});
  ASSERT_TRUE(until_line());
  // The choice shows darkalb_a_2 but speaks darkalb_b_1, so this key can come only from the middle
  // choice.
  EXPECT_EQ(current_line(), "darkalb_b_1");
}

TEST_F(KitTaps, InventoryItemsSelectAndDeselectAndExamine) {
  enter();
  give("hammer");
  give("nails");
  open_inventory();
  game::item_inventory_bh* hammer = slot_of("hammer");
  ASSERT_NE(hammer, nullptr);
  ASSERT_TRUE(tap(*hammer->btn_exam));
  ASSERT_TRUE(until_line());
  EXPECT_EQ(current_line(), "hammer_desc");
  settle();
  EXPECT_TRUE(inventory()->show_state) << "the open panel stays open after the description";

  // A tap on a slot toggles: the first selects the hammer and the second, on the same slot,
  // returns the selection to "none". The examine button is checked in between, while the hammer is
  // held.
  ASSERT_TRUE(tap_slot("hammer"));
  EXPECT_EQ(inventory()->Item_selected(), "hammer");
  EXPECT_FALSE(hammer->btn_exam->active_self()) << "no examining while an item is held";
  EXPECT_EQ(testkit::tap_fault(run(), *hammer->btn_exam), "it is inactive");
  ASSERT_TRUE(tap_slot("hammer"));
  EXPECT_EQ(inventory()->Item_selected(), "none");

  // The deselect button shows the held item while the panel is closed.
  ASSERT_TRUE(tap_slot("nails"));
  // Closing keeps the selection, and this is what gives the deselect button something to clear.
  close_inventory();
  ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/deselect_item"));
  EXPECT_EQ(inventory()->Item_selected(), "none");
  EXPECT_FALSE(object("game_ui/inventory_anchor/inventory/deselect_item")->active_self());
}

TEST_F(KitTaps, PageButtonsTurnThePages) {
  enter();
  const int per_page = inventory()->items_per_page;
  ASSERT_GE(per_page, 8) << "several columns fit the view";
  const auto& names = game::constNames::itemsNames;
  // The highest index used is per_page + 2, so the name table must be longer than that.
  ASSERT_LT(per_page + 3, static_cast<int>(names.size()));
  // Gives one item more than a page holds. With per_page = 8, i runs from 0 to 8 and names[2] to
  // names[10] are given: nine items, of which names[10] falls alone on the second page.
  for (int i = 0; i <= per_page; ++i) give(names[static_cast<std::size_t>(i + 2)]);
  const std::string last = names[static_cast<std::size_t>(per_page + 2)];
  open_inventory();
  // Only items on the current page have a slot, so a null result here means that the last item is
  // on another page.
  EXPECT_EQ(slot_of(last), nullptr);
  EXPECT_NE(testkit::tap_fault(run(), *object("game_ui/inventory_anchor/inventory/prev_page")), "")
      << "no previous page on the first";
  // Counted after the panel has opened, so the difference below is the page turn's sound alone.
  const std::size_t sounds_before = sounds().size();
  ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/next_page"));
  EXPECT_EQ(inventory()->actual_page, 2);
  EXPECT_NE(slot_of(last), nullptr);
  EXPECT_EQ(sounds().size(), sounds_before + 1);
  EXPECT_EQ(sounds().back(), "book_page");
  ASSERT_TRUE(tap("game_ui/inventory_anchor/inventory/prev_page"));
  EXPECT_EQ(inventory()->actual_page, 1);
  EXPECT_EQ(slot_of(last), nullptr);
}

TEST_F(KitTaps, TheInventoryOpensAtItsTabAndClosesAtItsSignOrAroundIt) {
  enter();
  give("hammer");
  // Closed, its slots are below the view.
  EXPECT_NE(testkit::tap_fault(run(), *object("game_ui/inventory_anchor/inventory/slot")), "");
  open_inventory();
  close_inventory();
  // Opened a second time to show that closing at the sign leaves the tab working, and to have an
  // open panel for the tap around it.
  open_inventory();
  // A tap above the open panel lands on the area around it, which closes it.
  const platform::Vec3 view = platform::Camera::main(run())->object().position();
  // The view's orthographic size is 5, half its height, so 4 above the centre is still one unit
  // inside the top edge.
  const platform::Vec2 above{view.x, view.y + 4};
  ASSERT_TRUE(tap_world_reaching(above, "game_ui/inventory_anchor/inventory/exit_area"));
  frames(20);
  EXPECT_FALSE(inventory()->show_state);
  EXPECT_FALSE(player()->path) << "the tap that closes the panel does not walk";
}

// Runs the same reach check once for each view size, given as the camera's orthographic size.
class KitAtZoom : public kitroom::KitRoomTest, public ::testing::WithParamInterface<float> {};

TEST_P(KitAtZoom, TheInterfaceStaysInReachAtOtherViewSizes) {
  // Must come before enter(), whose setup step reads zoom and passes it to the camera's movement
  // and framing. At 5 it leaves both as the room has them.
  zoom = GetParam();
  enter();
  ASSERT_FLOAT_EQ(platform::Camera::main(run())->orthographic_size(), zoom);
  const auto& names = game::constNames::itemsNames;
  // Gives 38 items, names[2] to names[39], so that a next page exists and its button can be
  // checked below.
  for (std::size_t i = 2; i < 40; ++i) give(names[i]);
  const char* const closed[] = {"game_ui/inventory_anchor/inventory", "game_ui/edges/show_hotspots",
                                "crate", "alberto"};
  for (const char* path : closed) EXPECT_EQ(testkit::tap_fault(run(), *object(path)), "") << path;
  open_inventory();
  // Gathered only after opening, since these parts belong to the open panel. The previous-page
  // button is left out because the first page has none.
  std::vector<const platform::Object*> open = {
      object("game_ui/inventory_anchor/inventory/close"),
      object("game_ui/inventory_anchor/inventory/next_page")};
  for (const auto& slot : inventory()->items) {
    open.push_back(&slot->object());
    open.push_back(slot->btn_exam.get());
  }
  for (const platform::Object* o : open) EXPECT_EQ(testkit::tap_fault(run(), *o), "") << o->path();
}

INSTANTIATE_TEST_SUITE_P(ViewSizes, KitAtZoom, ::testing::Values(4.0f, 5.0f, 6.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // A test name may hold only letters, digits and underscores, while
                           // std::to_string gives text such as "4.000000"; hence the pass through
                           // test_name.
                           return testkit::test_name("size " + std::to_string(info.param));
                         });

TEST_F(KitTaps, ShowHotspotsFadesTheMarkersIn) {
  enter();
  platform::Object* marker = object("crate/marker");
  ASSERT_FALSE(marker->active_self());
  ASSERT_TRUE(tap("game_ui/edges/show_hotspots"));
  frames(20);
  EXPECT_TRUE(marker->active_self());
  EXPECT_FLOAT_EQ(marker->get_component<game::Hotspot_fade_in_and_out>()->alpha_actual, 1);
}

TEST_F(KitTaps, ATapWhileALinePlaysSkipsIt) {
  enter();
  ASSERT_TRUE(verb("crate", "look"));
  ASSERT_TRUE(until_line());
  ASSERT_TRUE(game::root::Input_blocked());
  // Taken once the line is already showing, so the time measured below covers only the skip and
  // not the walk to the crate.
  const float started = run().time();
  // The catcher lies in front of every hotspot now: a tap on the crate skips.
  EXPECT_THAT(testkit::tap_fault(run(), *object("crate")),
              HasSubstr("reaches Main Camera/click_catcher instead"));
  ASSERT_TRUE(tap("Main Camera/click_catcher"));
  frames(2);
  EXPECT_FALSE(g().text_manager->talking) << "the only line was skipped";
  EXPECT_LT(run().time() - started, 1) << "long before its five seconds";
  EXPECT_FALSE(game::root::Input_blocked());
}

TEST_F(KitTaps, RatingPromptButtonsAnswerInFrontOfTheScene) {
  // A prompt button, the answer it must store, and whether a line is playing when it is tapped.
  struct Case {
    const char* button;
    int state;
    bool while_a_line_plays;
  };
  // Neighbouring cases expect different states (1, then 0, then 2), so a value left over from the
  // case before cannot pass for the new answer.
  const Case cases[] = {{"now", 1, false}, {"later", 0, true}, {"no", 2, false}};
  enter();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each answer removes the prompt, so every case creates its own.
    game::root::create_rate_us(true, 0);
    frames(2);
    ASSERT_NE(run().find("Main Camera/rate_us"), nullptr);
    // The playing line blocks input and brings the catcher in front of the hotspots; the prompt's
    // button has to lie in front of that too.
    if (c.while_a_line_plays) {
      ASSERT_TRUE(verb("crate", "look"));
      ASSERT_TRUE(until_line());
    }
    ASSERT_TRUE(tap(std::string("Main Camera/rate_us/") + c.button));
    EXPECT_EQ(g().instance->rate_us_state(), c.state);
    // The answer is checked twice, in the running game and in the preferences.
    EXPECT_EQ(run().prefs().get_int("rate_us_state"), c.state);
    EXPECT_EQ(run().find("Main Camera/rate_us"), nullptr);
    settle();
  }
}

}  // namespace
