// The underworld's portal and the market's wagon in their shipped scenes,
// played by taps: the dead explorer's three offerings and his ghost, the ghost
// scared by a thrown snake (twice in one visit) and his ectoplasm, and the
// wagon pushed off the sewer entrance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/dialogue/Dialog_tree.h"
#include "platform/render/sprite_renderer.h"
#include "scene_objects/underworld/arrival/Interactable_ghost_explorer.h"
#include "scene_objects/underworld/arrival/interactable_dead_explorer.h"
#include "scene_objects/underworld/market/Interactable_wagon.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using strings = std::vector<std::string>;

// Plays two shipped scenes through simulated taps and checks the events, item counts, voiced lines
// and component fields that come out. The helper enters the portal scene with a chosen past; a
// test then uses a verb or an item, waits for the script to reach a known point, and compares the
// result. State carries on from step to step within a test, so the order of taps matters: the
// ritual must be known before an offering counts, and the ghost must be scared before he gives
// ectoplasm. Later visits are played by entering a scene with the recorded events alone.
class Portal : public testkit::Chapter3SceneTest {
 protected:
  void portal(std::vector<std::string> events = {},
              std::vector<std::pair<std::string, int>> items = {}) {
    // Added on top of whatever events a test passes, so each portal test starts with it recorded.
    events.push_back("cid_enters_underworld");
    enter_scene("demonworld_portal", events, items);
  }
};

TEST_F(Portal, TheOfferingsWakeTheGhostInAnyOrderOnceTheRitualIsKnown) {
  portal({}, {{"coconut", 1}, {"dead_wild_boar_hair", 1}, {"coockie_vanil", 1}});
  auto* explorer = object("dead_explorer")->get_component<game::interactable_dead_explorer>();
  // The tap itself succeeds even though the offering is refused; the refusal shows only
  // afterwards, in the unchanged item count and the absent event.
  ASSERT_TRUE(use_item_on("coconut", "dead_explorer"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("coconut"), 1) << "refused before the ritual is known";
  EXPECT_FALSE(event("cid_ofer_dead_explorer1"));
  ASSERT_TRUE(verb_on("dead_explorer", "talk"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced, ::testing::Contains("dead_explorer_notalk"));

  // Recorded in mid scene with no reload, so the explorer has to take notice of it in the visit
  // already running.
  game::root::add_event("cid_know_ghost_ritual");
  // By event number the order is 3, 1, 2, so a script that needed the offerings in sequence would
  // fail here.
  const std::vector<std::pair<const char*, const char*>> offerings = {
      {"coockie_vanil", "cid_ofer_dead_explorer3"},
      {"coconut", "cid_ofer_dead_explorer1"},
      {"dead_wild_boar_hair", "cid_ofer_dead_explorer2"}};
  for (std::size_t i = 0; i < offerings.size(); ++i) {
    const auto& [item, recorded] = offerings[i];
    SCOPED_TRACE(item);
    const std::size_t at = voiced.size();
    ASSERT_TRUE(use_item_on(item, "dead_explorer"));
    // Waits for the event and not for idle, because the third offering runs straight on into the
    // ghost's dialogue, which stops for a choice.
    ASSERT_TRUE(until([&] { return event(recorded); }, 2000));
    EXPECT_EQ(held(item), 0);
    if (i + 1 < offerings.size()) {
      ASSERT_TRUE(idle());
      EXPECT_THAT(voiced_since(at), ElementsAre("zombie_bear_item_1"));
      // The ritual spot shows the inventory picture of the item just offered, so its sprite must
      // change with each offering.
      EXPECT_EQ(
          object("dead_explorer/ritual_spot")->get_component<platform::SpriteRenderer>()->sprite(),
          inventory()->get_item_sprite(item, 1));
      EXPECT_FALSE(object("gostly")->active_self());
    }
  }
  // The third: the player walks up to the ghost, faces him and talks to him.
  EXPECT_TRUE(event("cid_awakes_explorer_ghost"));
  ASSERT_TRUE(until([&] { return object("gostly")->active_self(); }, 4000));
  const platform::Vec3 at = player()->object().position();
  const platform::Vec3 step = object("dead_explorer/step_ghost")->position();
  // The tolerance is per axis: the player may stop up to 0.6 off in x and in y.
  EXPECT_NEAR(at.x, step.x, 0.6f);
  EXPECT_NEAR(at.y, step.y, 0.6f);
  ASSERT_TRUE(until([&] { return g().current_dialog_tree.get() != nullptr; }, 400));
  EXPECT_EQ(&g().current_dialog_tree->object(), object("gostly"));
  ASSERT_TRUE(choose("ghostexpl_exit_1"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced, ::testing::IsSupersetOf({"ghostexpl_intro_1", "ghostexpl_intro_5"}));
  // From now on a talk to the explorer goes to his ghost.
  EXPECT_TRUE(explorer->can_talk);
  ASSERT_TRUE(verb_on("dead_explorer", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_EQ(&g().current_dialog_tree->object(), object("gostly"));
}

TEST_F(Portal, TheGhostIsScaredByEveryThrowAndDripsOnlyWhileScared) {
  // One ectoplasm is held from the start, so a refused grab leaves 1 and a successful one gives 2.
  portal({"cid_awakes_explorer_ghost", "ghostexpl_intro_1"},
         {{"plush_snake", 1}, {"gost_ecto", 1}});
  auto* ghost = object("gostly")->get_component<game::Interactable_ghost_explorer>();
  // The list of voiced lines grows through the whole test, so each step remembers its length first
  // and compares only what was added.
  std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("gostly", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("gost_ecto"), 1) << "nothing while he is calm";
  EXPECT_THAT(voiced_since(at), ElementsAre("gostly_nograb_1", "gostly_nograb_2"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("gost_ecto", "gostly"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("gostly_item_ectoplasm"));

  // A single snake serves both passes, so a throw must not use it up.
  for (int throw_n = 1; throw_n <= 2; ++throw_n) {
    SCOPED_TRACE(throw_n);
    at = voiced.size();
    ASSERT_TRUE(use_item_on("plush_snake", "gostly"));
    ASSERT_TRUE(idle());
    EXPECT_THAT(voiced_since(at), ElementsAre("ghost_snake_1", "ghost_snake_2", "ghost_snake_3",
                                              "ghost_snake_4", "ghost_snake_5", "ghost_snake_6"));
    EXPECT_TRUE(event("ghostly_scared"));
    EXPECT_TRUE(ghost->scared);
    EXPECT_FALSE(ghost->can_talk);
    EXPECT_THAT(ghost->look_dialog, ElementsAre("gostly_exam_blue"));
    EXPECT_FALSE(g().current_cutscene_director) << "the second throw runs its script afresh";
    EXPECT_EQ(player()->sp_render->alpha(), 1);
  }
  at = voiced.size();
  ASSERT_TRUE(verb_on("gostly", "grab"));
  ASSERT_TRUE(until([&] { return held("gost_ecto") == 2; }, 400));
  // Checked before idle: the scare has to be over by the time the ectoplasm is handed out, not
  // just when the last line ends.
  EXPECT_FALSE(event("ghostly_scared"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at),
              ElementsAre("gostly_grab_1", "gostly_grab_2", "gostly_grab_3", "gostly_grab_4"));
  // The grab undoes what the throw did: he can be talked to again and has his calm look line back.
  EXPECT_TRUE(ghost->can_talk);
  EXPECT_THAT(ghost->look_dialog, ElementsAre("gostly_exam"));
}

TEST_F(Portal, AScaredGhostStaysScaredInTheNextVisitAndFacesThePlayerAfterAMoment) {
  // No snake is thrown here; the scared state must be rebuilt from the recorded event on entering.
  portal({"cid_awakes_explorer_ghost", "ghostly_scared"});
  auto* ghost = object("gostly")->get_component<game::Interactable_ghost_explorer>();
  EXPECT_TRUE(ghost->scared);
  EXPECT_FALSE(ghost->can_talk);
  platform::Object* look = object("gostly/body");
  // The player stands left of the ghost; he turns only after 1.1 s.
  ASSERT_LT(player()->object().position().x, look->position().x);
  // Facing is the sign of the x scale. Setting it positive by hand means the negative value
  // awaited below can only come from a turn made after this point.
  look->set_local_scale({1, 1, 1});
  // The timer runs down from 1.1 s. Asking for more than 0.9 leaves room for time already spent
  // entering, and the turn must not come before it reaches 0.
  const float start = ghost->timer_look_cid;
  EXPECT_GT(start, 0.9f);
  ASSERT_TRUE(until([&] { return look->local_scale().x < 0; }, 400));
  EXPECT_LE(ghost->timer_look_cid, 0);
}

class MarketWagon : public testkit::Chapter3SceneTest {};

TEST_F(MarketWagon, PushingItRevealsTheSewerEntranceForGood) {
  enter_scene("market", {"cid_go_undermap"});
  EXPECT_FALSE(object("sewer_entrance")->active_self());
  ASSERT_TRUE(verb_on("wagon", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("marketwagonpush"));
  EXPECT_TRUE(object("sewer_entrance")->active_self());
  ASSERT_TRUE(verb_on("wagon", "grab"));
  ASSERT_TRUE(idle());
  // The list covers both grabs, so the second one voices its refusal and nothing else.
  EXPECT_THAT(voiced, ElementsAre("wagon_use", "wagon_nouse"));
  restart(run().config());
  SetUp();
  // The push is given only as an event, so the open entrance and the unusable wagon must both
  // follow from it on entering.
  enter_scene("market", {"cid_go_undermap", "marketwagonpush"});
  EXPECT_TRUE(object("sewer_entrance")->active_self());
  EXPECT_FALSE(object("wagon")->get_component<game::Interactable_wagon>()->can_be_use);
}

}  // namespace
