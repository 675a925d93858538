// The bedroom's old clock behind the bicycle, played by taps in the shipped
// bedroom: the screwdriver released on the bicycle opens the clock, the use
// verb on the clock picks up its cogs, and from then on no item is taken. The
// bicycle refuses everything else with the refusal of the item tried.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_objects/castle/Int_bicycle.h"
#include "scene_objects/castle/Interactable_cid_castle_bedroom_clock.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using Clock = game::Interactable_cid_castle_bedroom_clock;

class BedroomClock : public testkit::CastleTest {
 protected:
  Clock* clock() { return hotspot<Clock>("hotspots/dorm_castle_old_clock"); }
  platform::Object* cogs() { return object("hotspots/dorm_castle_cogs"); }
  platform::Object* plate() { return object("hotspots/dorm_castle_old_clock/metal_plate"); }
};

TEST_F(BedroomClock, TheScrewdriverOnTheBicycleOpensTheClockAndItsUseGivesTheCogsOnce) {
  enter("cid_bedroom", {"cid_intro"}, {"screwdriver"});
  EXPECT_FALSE(cogs()->active_self());
  EXPECT_TRUE(plate()->active_self());

  ASSERT_TRUE(use_item("screwdriver", "hotspots/dorm_castle_bici"));
  settle();
  EXPECT_TRUE(has_event("use_screwdriver_with_clock"));
  EXPECT_EQ(held("screwdriver"), 1) << "kept: it is used again later";
  EXPECT_TRUE(cogs()->active_self());
  EXPECT_FALSE(plate()->active_self());
  EXPECT_EQ(clock()->text_command_display_use, "repair");

  voiced.clear();
  ASSERT_TRUE(act("hotspots/dorm_castle_old_clock", "grab"));
  EXPECT_EQ(held("gears"), 1) << "the clock's use picks the cogs up";
  EXPECT_TRUE(has_event("grab_gears_cid_castle_dorm"));
  EXPECT_FALSE(cogs()->active_self());
  EXPECT_THAT(voiced, ElementsAre("dorm_castle_cogs_grab"));

  voiced.clear();
  ASSERT_TRUE(act("hotspots/dorm_castle_old_clock", "grab"));
  EXPECT_THAT(voiced, ElementsAre("dorm_castle_old_clock_allready_broken"));
  EXPECT_EQ(held("gears"), 1);

  // Nothing is taken any more, by the clock or through the bicycle.
  voiced.clear();
  ASSERT_TRUE(use_item("screwdriver", "hotspots/dorm_castle_bici"));
  settle();
  ASSERT_TRUE(use_item("screwdriver", "hotspots/dorm_castle_old_clock"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("screwdriver_generic_no_1", "screwdriver_generic_no_1"));
  EXPECT_EQ(held("screwdriver"), 1);
}

TEST_F(BedroomClock, TheBicycleRefusesOtherItemsWithTheirOwnRefusal) {
  enter("cid_bedroom", {"cid_intro"}, {"cane", "soap"});
  for (const char* item : {"cane", "soap"}) {
    SCOPED_TRACE(item);
    voiced.clear();
    ASSERT_TRUE(use_item(item, "hotspots/dorm_castle_bici"));
    settle();
    EXPECT_EQ(hotspot<game::Int_bicycle>("hotspots/dorm_castle_bici")->last_string_item_combine,
              item)
        << "recorded before the refusal reads it";
    EXPECT_THAT(voiced, ElementsAre(std::string(item) + "_generic_no_1"));
    EXPECT_EQ(held(item), 1);
  }
  EXPECT_FALSE(has_event("use_screwdriver_with_clock"));
}

TEST_F(BedroomClock, AReloadShowsTheClockAsItWasLeft) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    bool opened, cogs_shown;
  };
  const std::vector<Case> cases = {
      {"closed", {"cid_intro"}, false, false},
      {"open", {"cid_intro", "use_screwdriver_with_clock"}, true, true},
      {"open and emptied",
       {"cid_intro", "use_screwdriver_with_clock", "grab_gears_cid_castle_dorm"},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("cid_bedroom", c.events);
    EXPECT_EQ(plate()->active_self(), !c.opened);
    EXPECT_EQ(cogs()->active_self(), c.cogs_shown);
    EXPECT_EQ(clock()->combine_id, c.opened ? "" : "screwdriver");
    EXPECT_EQ(clock()->cant_use_dialog.at(0),
              c.opened ? "dorm_castle_old_clock_allready_broken" : "dorm_castle_old_clock_nograb");
  }
}

}  // namespace

#include "../generic_scene.h"

namespace sceneobjects {
namespace {

class ClockData : public SceneTest {};

// The opened clock says so with the first line of its refusal; a clock placed
// without any refusal line gets that line instead of an index error.
TEST_F(ClockData, TheOpenedLineIsSetOrAddedAsTheRefusalsFirst) {
  struct Case {
    const char* name;
    std::vector<std::string> refusal, after;
  };
  const std::vector<Case> cases = {
      {"none", {}, {"dorm_castle_old_clock_allready_broken"}},
      {"one", {"dorm_castle_old_clock_nograb"}, {"dorm_castle_old_clock_allready_broken"}},
      {"two", {"a", "b"}, {"dorm_castle_old_clock_allready_broken", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    auto* clock = hotspot<game::Interactable_cid_castle_bedroom_clock>(
        "clock", [&](auto& h) { h.cant_use_dialog = c.refusal; });
    frames(1);
    clock->use_event();
    EXPECT_EQ(clock->cant_use_dialog, c.after);
    spoken.clear();
    verb(clock, "grab");
    settle();
    EXPECT_EQ(spoken, c.after) << "the refusal of the open clock";
  }
}

}  // namespace
}  // namespace sceneobjects
