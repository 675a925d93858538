// The developer's test hotspot and the hotspot classes that only start as
// their base does (or, for the mayor, not at all).
#include <gmock/gmock.h>

#include <functional>

#include "engine/names/constNames.h"
#include "engine/root/root.h"
#include "generic_scene.h"
#include "platform/core/scene_manager.h"
#include "scene_objects/generic/Int_horse_head.h"
#include "scene_objects/generic/Interactable_achievement_test.h"
#include "scene_objects/generic/Interactable_gillman.h"
#include "scene_objects/generic/Interactable_hammerman.h"
#include "scene_objects/generic/Interactable_jeanpier.h"
#include "scene_objects/generic/Interactable_mayor.h"

namespace sceneobjects {
namespace {

using game::root;

class PlainHotspots : public SceneTest {};

TEST_F(PlainHotspots, StartCheckRunsForAllButTheMayor) {
  // Recorded before any hotspot is made. All five use this item as their grab_id, so a start check
  // finds it already taken and hides the hotspot.
  root::add_event("horseshoe");
  struct Case {
    const char* name;
    // Creation waits until the row runs, and the base pointer lets one loop handle five different
    // classes.
    std::function<game::Interactable_object*()> make;
    bool shown;
  };
  auto setup = [](auto& h) { h.grab_id = "horseshoe"; };
  // The mayor has the same setup as the others and stays visible, which shows that no start check
  // ran for him.
  const std::vector<Case> cases = {
      {"horse head", [&] { return hotspot<game::Int_horse_head>("a", setup); }, false},
      {"hammerman", [&] { return hotspot<game::Interactable_hammerman>("b", setup); }, false},
      {"jeanpier", [&] { return hotspot<game::Interactable_jeanpier>("c", setup); }, false},
      {"gillman", [&] { return hotspot<game::Interactable_gillman>("d", setup); }, false},
      {"mayor", [&] { return hotspot<game::Interactable_mayor>("e", setup); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game::Interactable_object* h = c.make();
    frames(1);
    EXPECT_EQ(h->object().active_self(), c.shown);
  }
}

TEST_F(PlainHotspots, AchievementTestHotspotVerbs) {
  // An empty scene under this name gives the grab verb at the end something to load.
  run().scenes().register_scene("arcade_ending", [](platform::Run&) {});
  auto* h = hotspot<game::Interactable_achievement_test>("test_desk", [](auto&) {});
  frames(1);
  verb(h, "look");
  frames(1);
  // Looking hands out the whole item list at once; one is subtracted because "none" is in that
  // list but must not be given.
  EXPECT_EQ(root::get_item_count(), static_cast<int>(game::constNames::itemsNames.size()) - 1)
      << "one of every item but \"none\"";
  EXPECT_EQ(held("none"), 0);
  EXPECT_FALSE(blocked());
  EXPECT_TRUE(log().contains("item icon delay"));

  // Talking records the achievement first and then speaks the ordinary refusal, so both are
  // checked.
  verb(h, "talk");
  settle();
  EXPECT_THAT(root::get_all_achievements(), ::testing::Contains("test_achiev_stat_20"));
  EXPECT_EQ(spoken, std::vector<std::string>{"cant_talk"}) << "then the usual talk";

  verb(h, "grab");
  // The scene change takes some frames, so the test waits for it and doesn't touch the hotspot
  // afterwards.
  until([&] { return run().scenes().active_scene_name() == "arcade_ending"; });
}

}  // namespace
}  // namespace sceneobjects
