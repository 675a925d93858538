// The beach in its shipped scene, played by taps: Paulo's serving script for
// each glass held, the pelican's drinks and the fish, the coconut tree, the
// rubber crab, Gillman's headphones and radio, and the lava sea.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/HoleNodeGrid.h"
#include "platform/animation/animator.h"
#include "platform/render/particle_emitter.h"
#include "scene_objects/underworld/beach/Interactable_radio.h"
#include "scene_objects/underworld/beach/Interactable_rubercrab.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using strings = std::vector<std::string>;

// Plays the beach scene by taps and checks what each character or object takes, gives and says.
// The fixture only enters the scene with Paulo's introduction already recorded. Tests then follow
// a script to its end or stop at a moment inside it, where a passing state such as a pose or a
// delay can be seen. Many outcomes rest on recorded events, so the same object is often checked
// twice, once as the event happens and once in a scene entered with it.
class Beach : public testkit::Chapter3SceneTest {
 protected:
  void beach(std::vector<std::string> events = {},
             std::vector<std::pair<std::string, int>> items = {}) {
    events.push_back("paulo_intro_1");
    enter_scene("beach", events, items);
  }
};

TEST_F(Beach, PauloServesByTheGlassesHeld) {
  // The held items and events are set up on entry, the order is the row chosen in Paulo's menu,
  // and the lines are those that follow it. Only the counts listed under after are checked.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int>> held;
    std::vector<std::string> events;
    std::string order;
    strings lines;
    std::vector<std::pair<std::string, int>> after;
  };
  const strings serve = {"paulo_abc_2", "paulo_abc_3"};
  // In the soda row, rum and an empty glass are held: two glass lines come before the two serving
  // lines, and the counts go from 1 to 0 for both held items and from 0 to 1 for the soda.
  const std::vector<Case> cases = {
      {"rum, no glass held", {}, {}, "paulo_b_1", serve, {{"rum", 1}}},
      {"diet soda, rum and an empty glass held",
       {{"rum", 1}, {"empty_glass_long", 1}},
       {},
       "paulo_c_1",
       {"paulo_glass_1", "paulo_glass_2", "paulo_abc_2", "paulo_abc_3"},
       {{"rum", 0}, {"empty_glass_long", 0}, {"flash_of_diet_soda", 1}}},
      {"rum, a glass of sewer water held",
       {{"sewer_water_glass", 1}},
       {},
       "paulo_b_1",
       {"paulo_drink_1", "paulo_drink_2", "paulo_drink_3", "paulo_abc_2", "paulo_abc_3"},
       {{"sewer_water_glass", 0}, {"rum", 1}}},
      // After the pelican's mess: refused, and the glass held is still taken.
      {"after the fish",
       {{"empty_glass_long", 1}},
       {"fishbarf"},
       "paulo_b_1",
       {"paulo_glass_1", "paulo_sewerglass_2", "paulo_sewerglass_3", "paulo_sewerglass_4",
        "paulo_sewerglass_5"},
       {{"empty_glass_long", 0}, {"rum", 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    beach(c.events, c.held);
    ASSERT_TRUE(verb_on("paulo", "talk"));
    ASSERT_TRUE(choices_shown());
    // Taken once the menu is up, so the greeting is left out but the chosen row is voiced and
    // counted; that is why the expected list opens with the order.
    const std::size_t at = voiced.size();
    ASSERT_TRUE(choose(c.order));
    ASSERT_TRUE(idle());
    strings expected = {c.order};
    expected.insert(expected.end(), c.lines.begin(), c.lines.end());
    EXPECT_THAT(voiced_since(at), ElementsAreArray(expected));
    for (const auto& [item, q] : c.after) EXPECT_EQ(held(item), q) << item;
    EXPECT_FALSE(g().current_cutscene_director);
    // A fresh run for each case keeps the items and events of one from deciding what Paulo does in
    // the next.
    restart(run().config());
    SetUp();
  }
}

TEST_F(Beach, LeavingPauloRightAwayServesNothing) {
  // Rum is held on purpose: serving takes a held glass, so a count still at 1 shows that the
  // serving script did not run.
  beach({}, {{"rum", 1}});
  ASSERT_TRUE(verb_on("paulo", "talk"));
  ASSERT_TRUE(choose("paulo_exit_1"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("rum"), 1);
  EXPECT_THAT(voiced, ::testing::Not(::testing::Contains("paulo_abc_2")));
}

TEST_F(Beach, ThePelicanDrinksAndLeavesTheGlassOrBarfsAFish) {
  // Three items, three outcomes: the coconut brings only lines, the rum leaves an empty glass, and
  // the sewer water leaves a fish but no glass.
  beach({}, {{"rum", 1}, {"sewer_water_glass", 1}, {"coconut", 1}});
  platform::Animator* pelican = object("pelican/body")->get_component<platform::Animator>();
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("coconut", "pelican"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("pelican_item_fruit_coco_1", "pelican_notalk_2",
                                            "pelican_item_fruit_coco_2"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("rum", "pelican"));
  // The glass is gone at the tap, before the script has played; the empty one is counted only
  // after idle.
  EXPECT_EQ(held("rum"), 0);
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("pelican_item_drink_1", "pelican_item_drink_2"));
  EXPECT_EQ(held("empty_glass_long"), 1);
  EXPECT_FALSE(event("fishbarf"));

  at = voiced.size();
  ASSERT_TRUE(use_item_on("sewer_water_glass", "pelican"));
  // Stops in mid script, because the layer weight is 0 only around the barf and is back at 1 by
  // idle.
  ASSERT_TRUE(until([&] { return event("fishbarf"); }, 2000));
  EXPECT_EQ(pelican->layer_weight(1), 0) << "out of the drinking pose to barf";
  ASSERT_TRUE(idle());
  EXPECT_EQ(pelican->layer_weight(1), 1);
  EXPECT_THAT(voiced_since(at), ElementsAre("pelican_item_sewer_1", "pelican_item_sewer_2"));
  EXPECT_EQ(held("sewer_water_glass"), 0);
  // The 1 is the glass left from the rum; one returned for the sewer water would make it 2.
  EXPECT_EQ(held("empty_glass_long"), 1) << "no glass comes back";
  EXPECT_TRUE(object("dead_fish")->active_self()) << "the barf shows the fish";
  ASSERT_TRUE(verb_on("dead_fish", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("dead_fish"), 1);
}

TEST_F(Beach, TheFishLiesOnTheSandInLaterVisitsUntilTaken) {
  beach({"fishbarf"});
  EXPECT_TRUE(object("dead_fish")->active_self());
  restart(run().config());
  SetUp();
  // The event that bears the item's name marks the fish as taken and outweighs the one that put it
  // there.
  beach({"fishbarf", "dead_fish"});
  EXPECT_FALSE(object("dead_fish")->active_self());
}

TEST_F(Beach, OnlyTheFirstHitDropsTheCoconut) {
  beach();
  // Looked up before the tree is hit, and kept so that the delay and the removal of the blocked
  // area can both be read from it.
  auto* hole = object("coconut/hole")->get_component<game::HoleNodeGrid>();
  ASSERT_TRUE(verb_on("coconut_tree", "grab"));
  ASSERT_TRUE(until([&] { return event("event_coconut"); }, 2000));
  // Both delays count from the event: the coconut shows after about 0.6 s and its area becomes
  // active after about 1.1 s, half a second later.
  const float hit = run().time();
  ASSERT_TRUE(until([&] { return object("coconut")->active_self(); }, 200));
  EXPECT_NEAR(run().time() - hit, 0.6f, 0.05f);
  ASSERT_TRUE(until([&] { return hole->active; }, 200));
  EXPECT_NEAR(run().time() - hit, 1.1f, 0.05f);
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced, ElementsAre("coconut_tree_use"));
  ASSERT_TRUE(verb_on("coconut_tree", "grab"));
  ASSERT_TRUE(idle());
  // The list covers both hits, so the second adds its refusal line and nothing more.
  EXPECT_THAT(voiced, ElementsAre("coconut_tree_use", "coconut_tree_nouse"));
  ASSERT_TRUE(verb_on("coconut", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("coconut"), 1);
  EXPECT_FALSE(hole->active) << "the area goes with the coconut";
}

TEST_F(Beach, TheFallenCoconutStaysUntilItIsTaken) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    bool lies;
  };
  for (const Case& c : std::vector<Case>{{"fallen", {"event_coconut"}, true},
                                         {"taken", {"event_coconut", "coconut"}, false}}) {
    SCOPED_TRACE(c.name);
    beach(c.events);
    auto* hole = object("coconut/hole")->get_component<game::HoleNodeGrid>();
    EXPECT_EQ(object("coconut")->active_self(), c.lies);
    // The area is not expected to be ready on entry, so it gets 0.6 s before it is checked.
    seconds(0.6f);
    // The flag counts only if the object is also active in the hierarchy, since the area hangs
    // under a coconut that may be hidden.
    EXPECT_EQ(hole->active && hole->object().active_in_hierarchy(), c.lies);
    restart(run().config());
    SetUp();
  }
}

TEST_F(Beach, TheCrabShowsWhatItIsOnceLookedAt) {
  beach();
  auto* crab = object("crab")->get_component<game::Interactable_rubercrab>();
  // The same grab is tried before and after the look; only the second, with the event recorded,
  // puts the crab in the inventory.
  ASSERT_TRUE(verb_on("crab", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("crab"), 0);
  ASSERT_TRUE(verb_on("crab", "look"));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("crabruber"));
  EXPECT_EQ(crab->display_name, "crab") << "until the next pointer entry";
  ASSERT_TRUE(verb_on("crab", "grab"));
  // Read straight after the tap, which brings the pointer back onto the crab and so refreshes the
  // name.
  EXPECT_EQ(crab->display_name, "crab_name");
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("crab"), 1);
}

TEST_F(Beach, GillmanTakesHisHeadphonesOffAtTheFourthQuestion) {
  beach({"gillman_intro_1"});
  auto* radio = object("radio")->get_component<game::Interactable_radio>();
  std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("radio", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("radio_nograb_1", "radio_nograb_2"));
  ASSERT_TRUE(verb_on("gill_man", "talk"));
  for (const char* q : {"gillman_d_1", "gillman_e_1", "gillman_f_1"}) {
    ASSERT_TRUE(choices_shown());
    const strings menu = shown_choices();
    EXPECT_THAT(menu, ::testing::Contains(q));
    ASSERT_TRUE(choose(q));
  }
  // The fourth question does it all in one beat: it records the event, frees the radio, stops the
  // notes and brings up a different menu.
  ASSERT_TRUE(choose("gillman_g_1"));
  ASSERT_TRUE(choices_shown());
  EXPECT_TRUE(event("headphones_off"));
  EXPECT_TRUE(radio->can_be_use) << "the beat's clip turned the radio off";
  EXPECT_EQ(object("radio/notes")->get_component<platform::ParticleEmitter>()->rate(), 0);
  EXPECT_THAT(shown_choices(),
              ElementsAre("gillman_ar_1", "gillman_br_1", "gillman_cr_1", "gillman_exit_1"));
  ASSERT_TRUE(choose("gillman_exit_1"));
  ASSERT_TRUE(idle());
  at = voiced.size();
  ASSERT_TRUE(verb_on("radio", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at),
              ElementsAre("radio_grab_1", "radio_grab_2", "radio_grab_3", "radio_grab_4"));
  EXPECT_EQ(held("radio"), 1);
}

TEST_F(Beach, WithTheHeadphonesOffGillmanGreetsCalmly) {
  beach({"gillman_intro_1", "headphones_off"});
  EXPECT_TRUE(object("radio")->get_component<game::Interactable_radio>()->can_be_use);
  // In a later visit the notes are hidden altogether, whereas in the visit where he takes the
  // headphones off only their emission rate drops to 0.
  EXPECT_FALSE(object("radio/notes")->active_self());
  ASSERT_TRUE(verb_on("gill_man", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(voiced, ElementsAre("gillman_introb_1", "gillman_introb_2"));
}

TEST_F(Beach, TheLavaSeaBurnsTheRat) {
  beach({}, {{"dead_rat", 1}});
  ASSERT_TRUE(use_item_on("dead_rat", "lava_sea"));
  // The rat is taken at the tap, while its carbonised form is counted only once the script has
  // ended.
  EXPECT_EQ(held("dead_rat"), 0);
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("carbonised_rat"), 1);
  EXPECT_THAT(voiced, ElementsAre("dead_rat_use_lava"));
}

}  // namespace
