// The lava fall and its cavern in their shipped scenes, played by taps: the
// modified remote fades the fall over a second and opens the cave entrance, a
// dead rat comes back carbonised, the broken bridge mended in either order of
// its parts, the cavern's lever and the wall map.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/HoleNodeGrid.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/root/root.h"
#include "platform/physics/collider.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/lava_cave/Interactable_brokenbridge.h"
#include "scene_objects/underworld/lava_cave/Interactable_lavacave_doorswitch.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using strings = std::vector<std::string>;

// Plays the lava fall and the cavern behind it by taps, checking fades, delays, doors and the
// items used up. Two conditions lead inwards: the remote opens the fall and shows the entrance,
// and the mended bridge shows the door inside it. Each is recorded as an event, so tests either
// play the step or enter with the event set. Timed checks measure from the moment an event or a
// state is first seen, not from the tap.
class LavaFall : public testkit::Chapter3SceneTest {
 protected:
  // Reads the blend value afresh at each call: 1 while the fall is whole, 0 once it has faded.
  float alpha() {
    return object("cascade_lava")
        ->get_component<platform::SpriteRenderer>()
        ->get_float("_alphablend");
  }
};

TEST_F(LavaFall, TheRemoteFadesTheFallOverASecondAndOpensTheEntrance) {
  enter_scene("lavafall", {}, {{"mod_remote", 1}});
  EXPECT_EQ(alpha(), 1);
  ASSERT_TRUE(use_item_on("mod_remote", "cascade_lava"));
  EXPECT_EQ(held("mod_remote"), 0) << "taken at the tap";
  ASSERT_TRUE(until([&] { return event("openlavafall"); }, 2000));
  EXPECT_TRUE(object("cave_entrance")->active_self());
  // The fade is timed from the event, since the script spends some time before it.
  const float opened = run().time();
  // 1 - (3t^2 - 2t^3): 0.84375 at a quarter, 0.5 at a half, 0 from the second on.
  ASSERT_TRUE(until([&] { return run().time() - opened >= 0.25f - 1e-4f; }, 100));
  EXPECT_NEAR(alpha(), 0.84375f, 0.02f);
  ASSERT_TRUE(until([&] { return run().time() - opened >= 0.5f - 1e-4f; }, 100));
  // The curve is steepest here, falling 1.5 per second against 1.125 at the quarter, so a late
  // frame costs more and the tolerance is wider.
  EXPECT_NEAR(alpha(), 0.5f, 0.03f);
  ASSERT_TRUE(until([&] { return run().time() - opened >= 1.01f; }, 100));
  // Compared exactly, because the fade has to end at 0 and stay there.
  EXPECT_EQ(alpha(), 0);
  ASSERT_TRUE(until([&] { return !g().current_cutscene_director; }, 2000));
  // The 2 s start when the director is cleared, so that wait is kept apart from the one for input.
  const float dropped = run().time();
  EXPECT_TRUE(game::root::Input_blocked()) << "the remote is dropped in for 2 s";
  ASSERT_TRUE(until([&] { return !game::root::Input_blocked(); }, 400));
  EXPECT_NEAR(run().time() - dropped, 2.0f, 0.05f);
  EXPECT_THAT(voiced,
              ElementsAre("cascade_lava_item_remotemod_1", "cascade_lava_item_remotemod_2"));
  EXPECT_FALSE(object("cave_entrance/cave_door")->active_self()) << "the bridge is still broken";

  restart(run().config());
  SetUp();
  enter_scene("lavafall", {"openlavafall"});
  // Read with no wait, so a fade replayed on entering would fail here.
  EXPECT_EQ(alpha(), 0) << "open at once in a later visit";
  EXPECT_TRUE(object("cave_entrance")->active_self());
}

TEST_F(LavaFall, ARatThrownInComesBackCarbonisedAndTheFallStays) {
  enter_scene("lavafall", {}, {{"dead_rat", 1}});
  ASSERT_TRUE(use_item_on("dead_rat", "cascade_lava"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("dead_rat"), 0);
  EXPECT_EQ(held("carbonised_rat"), 1);
  EXPECT_THAT(voiced, ElementsAre("dead_rat_use_lava"));
  // The rat goes into the same lava as the remote but must neither open the fall nor change its
  // blend.
  EXPECT_FALSE(event("openlavafall"));
  EXPECT_EQ(alpha(), 1);
}

TEST_F(LavaFall, TheBridgeIsMendedByNailsAndAHammerInEitherWay) {
  // The lines are all those voiced in a case, across its reloads, in order.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> items;
    strings uses;  // items used in turn; a reload between "|"
    bool fixed;
    strings lines;
  };
  // Nails must be in place before a lone hammer works, while the combined item does both at once.
  // Once the nails are in, though, the combined item is refused, so the last case ends with the
  // bridge still broken.
  const std::vector<Case> cases = {
      {"nails, then the hammer",
       {{"nails", 1}, {"hammer", 1}},
       {"nails", "hammer"},
       true,
       {"broken_bridge_item_nails", "broken_bridge_item_hammer", "broken_bridge_fadein"}},
      {"hammer and nails at once",
       {{"hammer_and_nails", 1}},
       {"hammer_and_nails"},
       true,
       {"broken_bridge_item_hammer", "broken_bridge_fadein"}},
      {"the hammer first", {{"hammer", 1}}, {"hammer"}, false, {"hammer_generic_no_1"}},
      {"nails, a reload, then hammer and nails",
       {{"nails", 1}, {"hammer_and_nails", 1}},
       {"nails", "|", "hammer_and_nails"},
       false,
       {"broken_bridge_item_nails", "hammer_and_nails_generic_no_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter_scene("lavafall", {}, c.items);
    strings said;
    for (const std::string& item : c.uses) {
      if (item == "|") {
        // Saved before the run is rebuilt, as the lines of this visit would otherwise be missing
        // from the final comparison.
        said.insert(said.end(), voiced.begin(), voiced.end());
        // The new visit knows only that the nails are in place, and gets just the items whose
        // count is above 0, so a used part is not handed back.
        const std::vector<std::string> kept = {"nails_ready"};
        std::vector<std::pair<std::string, int>> still;
        for (const auto& [name, q] : c.items)
          if (held(name)) still.push_back({name, held(name)});
        restart(run().config());
        SetUp();
        enter_scene("lavafall", kept, still);
        continue;
      }
      ASSERT_TRUE(use_item_on(item, "broken_bridge"));
      ASSERT_TRUE(idle());
      // A mending reloads the scene, with the player at the bridge saying so.
      if (event("bridge_fixed")) {
        // Idle can be reached before the reload has finished, so the mended bridge is awaited
        // first and then the line spoken beside it.
        ASSERT_TRUE(until([&] { return object("fixed_bridge")->active_self(); }, 4000));
        ASSERT_TRUE(idle());
      }
    }
    said.insert(said.end(), voiced.begin(), voiced.end());
    EXPECT_EQ(said, c.lines);
    EXPECT_EQ(event("bridge_fixed"), c.fixed);
    if (c.fixed) {
      EXPECT_TRUE(object("fixed_bridge")->active_self());
      EXPECT_FALSE(object("broken_bridge")->active_self());
      const platform::Vec3 p = player()->object().position();
      const platform::Vec3 spawn = object("step_position_repair_bridge")->position();
      // Shows that the reload puts the player at the bridge's own step position and not at another
      // entrance.
      EXPECT_NEAR(p.x, spawn.x, 0.01f);
      EXPECT_FALSE(object("gap")->get_component<game::HoleNodeGrid>()->active) << "the way across";
    }
    restart(run().config());
    SetUp();
  }
}

TEST_F(LavaFall, TheCaveDoorShowsOnceTheFallIsOpenAndTheBridgeMended) {
  enter_scene("lavafall", {"openlavafall", "bridge_fixed"});
  // Asks for the whole hierarchy, as the door shows only if the open fall has shown its parent and
  // the mended bridge the door itself.
  EXPECT_TRUE(object("cave_entrance/cave_door")->active_in_hierarchy());
  ASSERT_TRUE(tap("cave_entrance/cave_door"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cave_lavafall"; }, 4000));
}

class Cavern : public testkit::Chapter3SceneTest {};

TEST_F(Cavern, TheLeverOpensTheDoorForGoodAndTheMapCrumbles) {
  enter_scene("cave_lavafall", {"caver_entrance_comment"});
  ASSERT_TRUE(verb_on("lever", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("lavacaveswitch"));
  // In the visit where the lever is pulled the door loses its collider; in a later visit the whole
  // door object is inactive, as checked below.
  EXPECT_FALSE(object("cavern_door")->get_component<platform::Collider>()->enabled());
  EXPECT_TRUE(object("cave_passage")->active_self());
  const std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("lever", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("lever_nouse"));
  ASSERT_TRUE(verb_on("map", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("lavacavermapbreak"));
  EXPECT_FALSE(object("map")->get_component<platform::Collider>()->enabled());
  // Grabbing the map breaks it instead of taking it: its collider goes off and nothing reaches the
  // inventory.
  EXPECT_EQ(held("map"), 0);

  restart(run().config());
  SetUp();
  enter_scene("cave_lavafall", {"caver_entrance_comment", "lavacaveswitch", "lavacavermapbreak"});
  EXPECT_FALSE(object("cavern_door")->active_self());
  EXPECT_TRUE(object("cave_passage")->active_self());
  EXPECT_FALSE(object("map")->get_component<platform::Collider>()->enabled());
  // The passage is tapped in the later visit, so the way on must work from the recorded events
  // without the lever being pulled again.
  ASSERT_TRUE(tap("cave_passage"));
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "cave_jail"; }, 4000));
}

}  // namespace
