// The basement of the shipped castle by taps: the trapdoor machine and its two
// parts, the box of party supplies in its two passes, the candle holder that
// drops the anvil, the chicken and the fridge.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/hooks/achievement_hooks.h"
#include "frontend/achievements/SocialManager.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_system.h"
#include "platform/render/sprite_renderer.h"
#include "platform/services/game_services.h"
#include "scene_objects/castle/Interactable_box.h"
#include "scene_objects/castle/Interactable_trapdoor_machine.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Strings = std::vector<std::string>;

// Adds a counter for starts of the mechanism and a count of sound plays to the castle fixture.
class Basement : public testkit::CastleTest {
 protected:
  void SetUp() override {
    CastleTest::SetUp();
    // The hook already in place is copied and still called from the wrapper, so counting does not
    // stop the achievement from being granted. The base set-up runs first, so the hook wrapped is
    // the one it left.
    auto installed = game::achievement_hooks::current().start_mechanism;
    game::achievement_hooks::current().start_mechanism = [this, installed] {
      ++mechanism_calls;
      if (installed) installed();
    };
  }
  // Looked up at each call because the tests enter the scene several times, and a pointer kept
  // from one visit should not be used in the next.
  game::Interactable_trapdoor_machine* machine() {
    return hotspot<game::Interactable_trapdoor_machine>(
        "hotspots/sotano_castle_trapdoor_mechanism");
  }
  int plays_of(const std::string& clip) {
    int n = 0;
    // Each comparison adds 0 or 1, which gives the number of matching plays in the log.
    for (const platform::SoundPlay& p : run().audio().plays()) n += p.clip == clip;
    return n;
  }
  int mechanism_calls = 0;
};

// Runs the same steps for both orders of the parts. After the first part the machine must name the
// one still missing; after the second it must run.
TEST_F(Basement, TheMachineTakesItsPartsInEitherOrderAndThenRuns) {
  struct Case {
    const char* name;
    std::string first, second;
    Strings first_line, look_between;
  };
  const std::vector<Case> cases = {
      {"cogs first",
       "gears",
       "oiled_chain",
       {"sotano_castle_trapdoor_mechanism__add_cogs"},
       {"sotano_castle_trapdoor_mechanism_chain_missing"}},
      {"chain first",
       "oiled_chain",
       "gears",
       {"sotano_castle_trapdoor_mechanism_add_oiledchain"},
       {"sotano_castle_trapdoor_mechanism_cogs_missing"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scene comes first, then the events that have already happened, then the items held. Each
    // case starts over with both parts in hand.
    enter("cid_basement", {"cid_intro"}, {"gears", "oiled_chain"});
    ASSERT_TRUE(use_item(c.first, "hotspots/sotano_castle_trapdoor_mechanism"));
    // Checked before settling on purpose: afterwards it could no longer tell whether the item went
    // at the tap or at the end of the walk.
    EXPECT_EQ(held(c.first), 0) << "taken at the tap, before the walk";
    settle();
    EXPECT_THAT(voiced, ElementsAreArray(c.first_line));
    EXPECT_FALSE(has_event("trapdoor_fixed"));
    // The spoken lines pile up until cleared, so without this the look would be compared together
    // with the line for the first part.
    voiced.clear();
    ASSERT_TRUE(act("hotspots/sotano_castle_trapdoor_mechanism", "look"));
    EXPECT_THAT(voiced, ElementsAreArray(c.look_between));

    // The counter is not reset between cases, so only the rise from here belongs to this one.
    const int calls = mechanism_calls;
    ASSERT_TRUE(use_item(c.second, "hotspots/sotano_castle_trapdoor_mechanism"));
    settle();
    EXPECT_TRUE(has_event("trapdoor_fixed"));
    EXPECT_GE(mechanism_calls - calls, 1);
    EXPECT_TRUE(object("hotspots/sotano_castle_trapdoor_mechanism/smoke")->active_self());
    EXPECT_TRUE(object("hotspots/sotano_castle_trapdoor_mechanism/cogs")->active_self());
    EXPECT_TRUE(object("hotspots/sotano_castle_trapdoor_mechanism/chain")->active_self());
    EXPECT_TRUE(object("hotspots/sotano_castle_trapdoor_mechanism/cogs")
                    ->get_component<platform::Animator>()
                    ->enabled())
        << "the cogs turn";
    EXPECT_GE(plays_of("machine"), 1);
    EXPECT_EQ(machine()->display_name, "sotano_castle_trapdoor_mechanism_name_fixed");
    voiced.clear();
    ASSERT_TRUE(act("hotspots/sotano_castle_trapdoor_mechanism", "look"));
    // The two actions add to one list, so the check below covers their order as well: first the
    // look line, then the refusal to use it.
    ASSERT_TRUE(act("hotspots/sotano_castle_trapdoor_mechanism", "grab"));
    EXPECT_THAT(voiced, ElementsAre("sotano_castle_trapdoor_mechanism_exam_fixed",
                                    "sotano_castle_trapdoor_mechanism_nousar_fixed"));
  }
  // Outside the loop, so it holds after both orders rather than for each one by itself.
  EXPECT_TRUE(game::SocialManager::Instance()->IsAchievement("StartMechanism"));
}

// A refusal has three signs: its own line, the chain still held, and no event that would count as
// the machine having its chain.
TEST_F(Basement, TheRustyChainIsRefusedWithItsOwnLineAndKept) {
  enter("cid_basement", {"cid_intro"}, {"rusty_chain"});
  ASSERT_TRUE(use_item("rusty_chain", "hotspots/sotano_castle_trapdoor_mechanism"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("sotano_castle_trapdoor_mechanism_add_rustychain"));
  EXPECT_EQ(held("rusty_chain"), 1);
  EXPECT_FALSE(has_event("trapdoor_machine_has_chain"));
}

TEST_F(Basement, AFixedMachineRunsAgainAtEveryVisitAndUnlocksItsAchievementOnce) {
  for (int visit = 0; visit < 2; ++visit) {
    // Only the two part events are given, not "trapdoor_fixed". The machine must work out from
    // them, on entering, that it is complete.
    enter("cid_basement", {"trapdoor_machine_has_cogs", "trapdoor_machine_has_chain"});
    EXPECT_TRUE(object("hotspots/sotano_castle_trapdoor_mechanism/smoke")->active_self());
    EXPECT_EQ(machine()->look_dialog, Strings{"sotano_castle_trapdoor_mechanism_exam_fixed"});
  }
  // The mechanism is started twice but the achievement may be reported only once, so the repeat
  // has to be absorbed after the hook.
  EXPECT_EQ(mechanism_calls, 2) << "asked at each visit";
  EXPECT_TRUE(game::SocialManager::Instance()->IsAchievement("StartMechanism"));
  int reports = 0;
  for (const auto& call : run().game_services().calls())
    reports += call.kind == platform::GameServices::CallKind::report_progress;
  EXPECT_EQ(reports, 1) << "unlocked and reported once";
}

TEST_F(Basement, TheBoxOpensThenGivesItsSuppliesOnASecondUseOfItsOwn) {
  enter("cid_basement", {"cid_intro"});
  auto* box = hotspot<game::Interactable_box>("hotspots/box");
  // The tap is followed by a wait until the box directs the cutscene, which lets the next checks
  // fall between the two passes. Settling first would run both and hide that the first gives
  // nothing.
  ASSERT_TRUE(verb("hotspots/box", "grab"));
  ASSERT_TRUE(until([&] { return g().current_cutscene_director.get() == box; }, 2000));
  EXPECT_EQ(held("party_horn"), 0) << "the first pass gives nothing";
  EXPECT_EQ(box->sp_render->sprite(), box->sp_replace_grab) << "open";
  settle();
  EXPECT_THAT(voiced, ElementsAre("box_grab_1", "box_grab_2", "box_grab_3"));
  EXPECT_EQ(held("party_horn"), 1);
  EXPECT_EQ(held("mush_fertilizer"), 1);
  EXPECT_TRUE(has_event("mush_fertilizer"));
  // Once the supplies are given the box must have let go of the cutscene and of the input block,
  // or the player would be stuck.
  EXPECT_FALSE(g().current_cutscene_director);
  EXPECT_FALSE(game::root::Input_blocked());

  voiced.clear();
  ASSERT_TRUE(act("hotspots/box", "grab"));
  EXPECT_THAT(voiced, ElementsAre("box_nograb"));
  EXPECT_EQ(held("party_horn"), 1);

  // The event alone stands for a box emptied earlier. It must show its open sprite at once, and
  // grabbing again must not hand out a second horn.
  enter("cid_basement", {"mush_fertilizer"});
  box = hotspot<game::Interactable_box>("hotspots/box");
  EXPECT_EQ(box->sp_render->sprite(), box->sp_replace_grab) << "still open at the next visit";
  ASSERT_TRUE(act("hotspots/box", "grab"));
  EXPECT_EQ(held("party_horn"), 0);
}

// The lever works in both cases and the trap is triggered each time. Dan's own trigger, his line
// and the anvil sound depend on his being in the cell.
TEST_F(Basement, TheCandleHolderDropsTheAnvilOnDanOnceHeIsTrapped) {
  struct Case {
    const char* name;
    Strings events;
    Strings lines;
    bool dan_hit;
  };
  const std::vector<Case> cases = {
      {"Dan upstairs", {"cid_intro"}, {}, false},
      {"Dan in the cell",
       {"cid_intro", "dan_trapped", "dan_explains_plan"},
       {"hidden_leaver_use"},
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("cid_basement", c.events);
    platform::Animator* trap = object("props/trap")->get_component<platform::Animator>();
    platform::Animator* dan = object("characters/dan_trapped")->get_component<platform::Animator>();
    // Marks the end of the sound log before the lever is used, so the sum below counts only the
    // anvils this use caused.
    const std::size_t sounds = run().audio().plays().size();
    ASSERT_TRUE(act("hotspots/hidden_leaver", "grab"));
    // With no lines listed, this passes only if nothing at all was voiced.
    EXPECT_THAT(voiced, ElementsAreArray(c.lines));
    EXPECT_EQ(trap->count("set_trigger", "go"), 1) << "the anvil falls";
    EXPECT_EQ(dan->count("set_trigger", "go"), c.dan_hit ? 1 : 0);
    int anvils = 0;
    for (std::size_t i = sounds; i < run().audio().plays().size(); ++i)
      anvils += run().audio().plays()[i].clip == "anvil";
    EXPECT_EQ(anvils, c.dan_hit ? 1 : 0);
  }
}

TEST_F(Basement, TheChickenKeepsItsPartsAndTheFridgeSpeaksWithItsDoor) {
  enter("cid_basement", {"cid_intro"}, {"screwdriver"});
  ASSERT_TRUE(use_item("screwdriver", "hotspots/sotano_castle_cyborg_chicken"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("item_inv_event_destornillador_chiken"));
  EXPECT_EQ(held("screwdriver"), 1);
  // The second round must match the first exactly, which shows that using the fridge leaves no
  // state behind that changes the next use.
  for (int use = 0; use < 2; ++use) {
    voiced.clear();
    const std::size_t sounds = run().audio().plays().size();
    ASSERT_TRUE(act("hotspots/sotano_castle_old_fridge", "grab"));
    EXPECT_THAT(voiced, ElementsAre("", "sotano_castle_old_fridge_nousar", ""));
    Strings played;
    for (std::size_t i = sounds; i < run().audio().plays().size(); ++i)
      played.push_back(run().audio().plays()[i].clip);
    // An exact match in order: one opening, then one closing, and no other sound in between.
    EXPECT_THAT(played, ElementsAre("fridge_open", "fridge_close"));
  }
}

}  // namespace
