// The Happy Dragon, Tito's bar, in its shipped scene and played by taps: Tito's
// look behind him and the dish towel, the gold he refuses, the drinks he
// serves and the diamonds in the vodka, the lucky cat on the drum, and Beto
// startled by the party horn.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/camera_movement.h"
#include "engine/camera/camera_position.h"
#include "platform/animation/animator.h"
#include "scene_objects/underworld/bar/Interactable_beto.h"
#include "scene_objects/underworld/bar/Interactable_dishtowel.h"
#include "scene_objects/underworld/bar/Interactable_drink.h"
#include "scene_objects/underworld/bar/Interactable_tito.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using strings = std::vector<std::string>;

// Plays the bar scene by taps and follows how Tito's cycle, the towel, the drinks and the guests'
// scripts act on one another through events and item counts. The fixture enters the scene and
// keeps Tito and the towel at hand, since tests read their fields between taps. His cycle runs on
// by itself, so tests wait for a state instead of assuming it. A later visit is played by a
// restart, SetUp and another call of the helper, which also looks up both pointers again.
class Bar : public testkit::Chapter3SceneTest {
 protected:
  void bar(std::vector<std::string> events = {},
           std::vector<std::pair<std::string, int>> items = {}) {
    // Tito's introduction is recorded for each test, but the toad man's is not, which his greeting
    // test relies on.
    events.push_back("tito_intro_1");
    enter_scene("dragon_contento", events, items);
    tito = object("tito")->get_component<game::Interactable_tito>();
    towel = object("dish_towe")->get_component<game::Interactable_dishtowel>();
  }
  // Null until the helper has run. Both pointers belong to the scene then loaded, so after a
  // restart call the helper again before using them.
  game::Interactable_tito* tito = nullptr;
  game::Interactable_dishtowel* towel = nullptr;
};

TEST_F(Bar, TheTowelIsTakenOnlyWhileTitoLooksBehindHim) {
  bar();
  EXPECT_FALSE(tito->looking_behind);
  std::size_t at = voiced.size();
  // This grab falls into the first 5 s, while he faces the room, so it is refused and the count
  // stays at 0.
  ASSERT_TRUE(verb_on("dish_towe", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("dish_towe_nograb"));
  EXPECT_EQ(held("dish_towe"), 0);
  // He faces the room 5 s, then looks behind 3 s.
  ASSERT_TRUE(until([&] { return tito->looking_behind; }, 2000));
  EXPECT_TRUE(object("tito/body")->get_component<platform::Animator>()->get_bool("look"));
  EXPECT_TRUE(towel->can_be_use);
  // Spending half of the 3 s first makes a restart of the timer visible. It counts up, so without
  // a restart it would stand at 1.5 or more when the towel is taken; with one it is below 0.5.
  seconds(1.5f);
  ASSERT_TRUE(verb_on("dish_towe", "grab"));
  ASSERT_TRUE(until([&] { return held("dish_towe") == 1; }, 400));
  EXPECT_TRUE(tito->looking_behind);
  EXPECT_LT(tito->cont_look_behind, 0.5f) << "the take restarted his 3 s";
  ASSERT_TRUE(idle());
}

TEST_F(Bar, GoldTurnsTitoToTheRoomAndATalkHoldsHisCycle) {
  bar({}, {{"few_gold_coins", 1}});
  // The gold is offered while he looks behind, so that there is a turn back to the room to
  // observe.
  ASSERT_TRUE(until([&] { return tito->looking_behind; }, 2000));
  const std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("few_gold_coins", "tito"));
  ASSERT_TRUE(until([&] { return !tito->looking_behind; }, 400));
  // The towel follows his look in both directions: usable while he looks behind, closed as soon as
  // he faces the room.
  EXPECT_FALSE(towel->can_be_use);
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("tito_item_fewgoldcoins"));
  EXPECT_EQ(held("few_gold_coins"), 1);

  ASSERT_TRUE(verb_on("tito", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_FALSE(tito->can_look_behind);
  seconds(9);
  EXPECT_FALSE(tito->looking_behind) << "not while he talks";
  ASSERT_TRUE(choose("tito_exit_1"));
  ASSERT_TRUE(idle());
  // Leaving the dialogue releases the cycle, and he looks behind again with no further tap.
  EXPECT_TRUE(tito->can_look_behind);
  ASSERT_TRUE(until([&] { return tito->looking_behind; }, 2000));
}

TEST_F(Bar, EachOrderSetsTheDrinksNameAndLines) {
  bar();
  auto* drink = object("drink")->get_component<game::Interactable_drink>();
  // The title and the diamonds flag go into the call; the remaining fields are what the drink must
  // hold afterwards.
  struct Case {
    const char* title;
    bool diamonds;
    std::string name, look, end;
    bool diamond;
  };
  // The rows share one drink and run in order. The vodka title gives the same name and lines with
  // either flag, but a diamond only with true. The last row depends on the one before it, so keep
  // them together.
  const std::vector<Case> cases = {
      {"tito_b1_1", true, "grag_tequila", "grag_tequila_exam", "grag_tequila_notalk", false},
      {"tito_b2_1", true, "penguin_rum", "penguin_rum_exam", "penguin_rum_notalk", false},
      {"tito_b3_1", true, "diam_vodka", "diam_vodka_exam", "diam_vodka_grab_2", true},
      {"tito_b3_1", false, "diam_vodka", "diam_vodka_exam", "diam_vodka_grab_2", false},
      {"tito_b4_1", true, "evil_goo", "evil_goo_exam", "evil_goo_notalk", false},
      {"tito_b5_1", true, "bad_juju", "bad_juju_exam", "bad_juju_notalk", false},
      {"tito_b6_1", true, "cucamonga", "cucamonga_exam", "cucamonga_notalk", false},
      // Any other title leaves the drink as the last order made it.
      {"tito_b_1", true, "cucamonga", "cucamonga_exam", "cucamonga_notalk", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Cleared before each call, so the true left by the first vodka row cannot pass for a result
    // of a later row.
    drink->get_diamond = false;
    drink->set_drink(c.title, c.diamonds);
    EXPECT_EQ(drink->display_name, c.name);
    EXPECT_THAT(drink->look_dialog, ElementsAre(c.look));
    EXPECT_THAT(drink->end_use_dialog, ElementsAre(c.end));
    EXPECT_EQ(drink->get_diamond, c.diamond);
  }
}

TEST_F(Bar, ThreeDiamondVodkasGiveThreeDiamondsAndNoMore) {
  bar({"cid_has_freedrinks"});
  // Rounds 1 to 3 bring the diamonds to 1, 2 and 3, and the event that they have run out comes
  // with the third. Round 4 leaves the count at 3.
  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(verb_on("tito", "talk"));
    ASSERT_TRUE(choose("tito_b_1"));
    ASSERT_TRUE(choices_shown());
    // The same six rows are expected in all four rounds, so the vodka stays on offer after the
    // diamonds are gone.
    const strings menu = shown_choices();
    EXPECT_THAT(menu, ElementsAre("tito_b1_1", "tito_b2_1", "tito_b3_1", "tito_b4_1", "tito_b5_1",
                                  "tito_b6_1"));
    ASSERT_TRUE(choose("tito_b3_1"));
    if (n == 4) {
      // Out of diamonds: the vodka row says so and the menu comes back.
      ASSERT_TRUE(choices_shown());
      EXPECT_THAT(voiced, ::testing::Contains("tito_drinknodiam_3"));
      // The refused vodka puts no drink on the bar, so another is ordered to give the rest of
      // round 4 something to grab.
      ASSERT_TRUE(choose("tito_b6_1"));
    }
    ASSERT_TRUE(until([&] { return object("drink")->active_self(); }, 2000));
    // Waits for free input and not for idle, because Tito's tree stays current until the look at
    // the planks ends it.
    ASSERT_TRUE(until([&] { return !game::root::Input_blocked(); }, 2000));
    EXPECT_TRUE(g().current_dialog_tree) << "his tree is left current after serving";
    ASSERT_TRUE(verb_on("drink", "grab"));
    ASSERT_TRUE(until([&] { return !object("drink")->active_self(); }, 2000));
    ASSERT_TRUE(until([&] { return !game::root::Input_blocked(); }, 200));
    EXPECT_EQ(held("diamond"), std::min(n, 3));
    EXPECT_EQ(event("out_of_dimonds"), n >= 3);
    // The next line list ends his tree.
    ASSERT_TRUE(verb_on("planks", "look"));
    ASSERT_TRUE(idle());
  }
}

TEST_F(Bar, WithADrinkOnTheBarTitoOffersNoOther) {
  bar({"cid_has_freedrinks"});
  // Shown by hand with no order placed: the visible drink is enough to remove the row that leads
  // to the drinks menu.
  object("drink")->set_active(true);
  ASSERT_TRUE(verb_on("tito", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(shown_choices(), ElementsAre("tito_a_1", "tito_c_1", "tito_exit_1"));
}

TEST_F(Bar, TheLuckyCatDrumsAndTheToadManGivesFreeDrinks) {
  bar({}, {{"lucky_cat", 1}});
  game::camera_movement* camera = g().main_camera_script.get();
  std::vector<std::pair<std::string, platform::Object*>> targets;
  const std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("lucky_cat", "toy_drum"));
  ASSERT_TRUE(until(
      [&] {
        const std::string line = current_line();
        // Polled many times per line, but a pair is stored only when the line changes, so each
        // holds the camera target seen when that line first showed.
        if (!line.empty() && (targets.empty() || targets.back().first != line))
          targets.push_back({line, camera->camera_target.get()});
        // All three conditions are needed: a missing director and free input could also hold
        // before the script has started, and the event could come before it has ended.
        return !g().current_cutscene_director && !game::root::Input_blocked() &&
               event("cid_has_freedrinks");
      },
      20000));
  strings lines = voiced_since(at);
  ASSERT_EQ(lines.size(), 15u);
  // Lines are numbered from 1, so index 0 expects toadman_fcat_1 and index 14 expects
  // toadman_fcat_15.
  for (int i = 0; i < 15; ++i) EXPECT_EQ(lines[i], "toadman_fcat_" + std::to_string(i + 1));
  platform::Object* pan = &object("tito")->get_component<game::camera_position>()->object();
  platform::Object* own = &player()->camera_properties->object();
  for (const auto& [line, target] : targets) {
    const int n = std::stoi(line.substr(line.rfind('_') + 1));
    if (n == 11 || n == 12) {
      EXPECT_EQ(target, pan) << line;
    } else if (n >= 13) {
      EXPECT_EQ(target, own) << line;
    }
  }
  EXPECT_TRUE(object("cat_drum")->active_self());
  EXPECT_FALSE(object("toy_drum")->active_self());
  EXPECT_EQ(held("lucky_cat"), 0);

  // Later visits: the cat on the drum, the manager happy.
  restart(run().config());
  SetUp();
  // The cat is neither held nor used this time, so the changed drum and the happy manager must
  // come from the event alone.
  bar({"cid_has_freedrinks"});
  EXPECT_TRUE(object("cat_drum")->active_self());
  EXPECT_FALSE(object("toy_drum")->active_self());
  EXPECT_TRUE(object("toad_man/body")->get_component<platform::Animator>()->get_bool("happy"));
}

TEST_F(Bar, TheToadGreetsAFriendOnceTheDrinksAreFree) {
  bar({"cid_has_freedrinks"});
  const std::size_t at = voiced.size();
  ASSERT_TRUE(verb_on("toad_man", "talk"));
  ASSERT_TRUE(choices_shown());
  EXPECT_THAT(voiced_since(at), ElementsAre("toadman_introc_1", "toadman_introc_2"))
      << "even before his long introduction was heard";
  EXPECT_THAT(shown_choices(), ElementsAre("toadman_f_1", "toadman_exit_1"));
}

TEST_F(Bar, ThePartyHornStartlesBeto) {
  bar({"beto_intro_1"}, {{"party_horn", 1}, {"hammer_and_nails", 1}});
  std::size_t at = voiced.size();
  ASSERT_TRUE(use_item_on("hammer_and_nails", "worker"));
  ASSERT_TRUE(idle());
  EXPECT_THAT(voiced_since(at), ElementsAre("beto_hammer_1"));
  at = voiced.size();
  ASSERT_TRUE(use_item_on("party_horn", "worker"));
  // The emote is caught while the script plays, since its value need not last until idle.
  ASSERT_TRUE(until([&] { return player()->body->get_int("emote_indx") == 4; }, 2000));
  ASSERT_TRUE(idle());
  EXPECT_TRUE(event("beto_gets_hurt"));
  EXPECT_THAT(voiced_since(at),
              ElementsAre("beto_partyhorn_1", "beto_partyhorn_2", "beto_partyhorn_3",
                          "beto_partyhorn_4", "beto_partyhorn_5"));
  EXPECT_TRUE(object("hammer")->active_self()) << "the hammer falls where he dropped it";
  auto* beto = object("worker")->get_component<game::Interactable_beto>();
  EXPECT_FALSE(beto->can_talk);
  // The fright closes him for good: no talk, no combine id but none, and another look line.
  EXPECT_EQ(beto->combine_id, "none");
  EXPECT_THAT(beto->look_dialog, ElementsAre("worker_exam_b"));
  ASSERT_TRUE(verb_on("hammer", "grab"));
  ASSERT_TRUE(idle());
  EXPECT_EQ(held("hammer"), 1);

  restart(run().config());
  SetUp();
  bar({"beto_gets_hurt"});
  EXPECT_TRUE(object("hammer")->active_self());
  // With its animator off the hammer simply lies there, and its fall is not played again.
  EXPECT_FALSE(object("hammer")->get_component<platform::Animator>()->enabled());
  EXPECT_FALSE(object("worker")->get_component<game::Interactable_beto>()->can_talk);
}

}  // namespace
