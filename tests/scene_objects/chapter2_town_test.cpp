// Chapter two's hotspots in town: who is there as the story stands, the dice
// game's stake, table and cubes, Giovani's money and cafe, the fish in the
// river, Bob's horn, Betsy's spores and hair, Jack's bone and the pile of
// bones.
#include <functional>

#include "chapter2_scene.h"
#include "engine/characters/HoleNodeGrid.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/hooks/game_ui_hooks.h"
#include "platform/audio/audio_system.h"
#include "platform/physics/box_collider.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/render_system.h"
#include "platform/services/random.h"
#include "scene_objects/castle/Interactable_tree_demons_castle_front.h"
#include "scene_objects/graveyard/Interactable_betsy.h"
#include "scene_objects/graveyard/Interactable_chest_graveyard.h"
#include "scene_objects/graveyard/Interactable_pigleton.h"
#include "scene_objects/graveyard/Interactable_pileofBones.h"
#include "scene_objects/graveyard/Interactable_vm.h"
#include "scene_objects/relays/giovani_anim_script.h"
#include "scene_objects/relays/jack_anim_script.h"
#include "scene_objects/relays/mayor_anim_scripts.h"
#include "scene_objects/town/Interactable_actor_giovani.h"
#include "scene_objects/town/Interactable_bob.h"
#include "scene_objects/town/Interactable_dice_table.h"
#include "scene_objects/town/Interactable_dom.h"
#include "scene_objects/town/Interactable_frank.h"
#include "scene_objects/town/Interactable_jack.h"
#include "scene_objects/town/Interactable_somefishy.h"
#include "scene_objects/town/Interactable_sugar_cubes.h"
#include "scene_objects/town/interactable_treedemons_alley.h"

namespace sceneobjects {
namespace {

using game::root;
using strings = std::vector<std::string>;

// Adds two helpers to the chapter two room: one sets how far the story has come, the other lets
// hotspots of different types share one table of cases.
class Chapter2Town : public Chapter2Test {
 protected:
  // Adds the events in the order given. The tests that start at a given point in the story call
  // this before placing the hotspot, so that its first frame already finds them.
  void record(const strings& events) {
    for (const std::string& e : events) root::add_event(e);
  }
  // Wraps place<T>, which is a different function for each hotspot type, in one signature that
  // returns the common base. The lambda captures nothing and takes the fixture when called, so
  // building the table places nothing; the hotspot appears when a case calls make.
  template <class T>
  static std::function<game::Interactable_object*(Chapter2Town&)> maker() {
    return [](Chapter2Town& t) -> game::Interactable_object* { return t.place<T>("who"); };
  }
};

// Runs each case in a room of its own and compares the hotspot's active flag after one frame.
// Events that both show and hide are tried together, so "act2" with "cidwindice" proves that the
// win hides Frank but leaves Dom.
TEST_F(Chapter2Town, WhoIsThereAsTheStoryStands) {
  struct Case {
    const char* name;
    std::function<game::Interactable_object*(Chapter2Town&)> make;
    strings recorded;
    bool shown;
  };
  // The names of the cases end up in the trace of a failure. Neighbouring cases often differ by a
  // single event, which pins the change in visibility on that event.
  const std::vector<Case> cases = {
      {"Dom before act 2", maker<game::Interactable_dom>(), {}, false},
      {"Dom in act 2", maker<game::Interactable_dom>(), {"act2"}, true},
      {"Dom after the win", maker<game::Interactable_dom>(), {"act2", "cidwindice"}, true},
      {"Frank in act 2", maker<game::Interactable_frank>(), {"act2"}, true},
      {"Frank after the win", maker<game::Interactable_frank>(), {"act2", "cidwindice"}, false},
      {"the river before act 2", maker<game::Interactable_somefishy>(), {}, false},
      {"the river in act 2", maker<game::Interactable_somefishy>(), {"act2"}, true},
      {"Betsy in act 2", maker<game::Interactable_betsy>(), {"act2"}, true},
      {"Betsy at the chapter's end",
       maker<game::Interactable_betsy>(),
       {"act2", "ch2_end_movie"},
       false},
      {"Bob before the escape", maker<game::Interactable_bob>(), {"act2"}, false},
      {"Bob after the escape", maker<game::Interactable_bob>(), {"cidescapesbase"}, true},
      {"Jack before the escape", maker<game::Interactable_jack>(), {"act2"}, false},
      {"Jack after the escape", maker<game::Interactable_jack>(), {"cidescapesbase"}, true},
      {"Mr Rodriguez before act 2", maker<game::Interactable_vm>(), {}, false},
      {"Mr Rodriguez in act 2", maker<game::Interactable_vm>(), {"act2"}, true},
      {"the alley demons before the card",
       maker<game::interactable_treedemons_alley>(),
       {"cidescapesbase"},
       false},
      {"the alley demons eating",
       maker<game::interactable_treedemons_alley>(),
       {"cidhotdogdemons"},
       true},
      {"the front demons before the escape",
       maker<game::Interactable_tree_demons_castle_front>(),
       {"act2"},
       false},
      {"the front demons barring",
       maker<game::Interactable_tree_demons_castle_front>(),
       {"cidescapesbase"},
       true},
      {"the front demons gone",
       maker<game::Interactable_tree_demons_castle_front>(),
       {"cidescapesbase", "cidhotdogdemons"},
       false},
      {"the pig before the escape", maker<game::Interactable_pigleton>(), {"act2"}, false},
      {"the pig after the escape", maker<game::Interactable_pigleton>(), {"cidescapesbase"}, true},
      {"the chest before", maker<game::Interactable_chest_graveyard>(), {"cidescapesbase"}, false},
      {"the chest delivered", maker<game::Interactable_chest_graveyard>(), {"chestgrave"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases depend on this dropping the events of the case before: the river before act 2 must
    // be hidden although the case just ahead of it recorded act2.
    fresh();
    record(c.recorded);
    game::Interactable_object* h = c.make(*this);
    frames(1);
    EXPECT_EQ(h->object().active_self(), c.shown);
  }
}

// Bob starts at x = 2 and has to end at x = 42, which the floor still covers as it reaches to x =
// 50. The blocked nodes have to follow him, and those around his old place have to be walkable.
TEST_F(Chapter2Town, BobStandsAsideAtTheChaptersEndWithHisArea) {
  record({"cidescapesbase", "ch2_end_movie"});
  auto* bob = place<game::Interactable_bob>("bob", {2, 1, 0}, [&](game::Interactable_bob& b) {
    // The area is a child of Bob's object, so its box moves along when he does.
    platform::Object* area = run().create_object("hole", &b.object());
    auto* box = area->add_component<platform::BoxCollider>();
    box->set_size({1, 1});
    auto* hole = area->add_component<game::HoleNodeGrid>();
    hole->area = box;
    hole->pathfinder = grid;
    // Starts switched off, so finding it active later shows that Bob turned it on.
    hole->active = false;
    b.bobhole = hole;
  });
  frames(2);
  EXPECT_FLOAT_EQ(bob->object().position().x, 42);
  EXPECT_TRUE(bob->bobhole->active);
  // Nodes lie 0.5 apart, so a circle of radius 0.4 is wide enough to catch one, and the 1 by 1 box
  // covers the whole circle. If no node were found, walkable_near would return false and the check
  // would fail rather than pass on nothing.
  EXPECT_TRUE(walkable_near({42, 1}, 0.4f, false)) << "his area went with him";
  EXPECT_TRUE(walkable_near({2, 1}, 0.4f, true)) << "his old place is free";
}

// Follows one full round of Bob's timers: five seconds of waiting, one second of horn, then a
// random wait. A talk asked for during the horn has to be held back and answered once it ends.
TEST_F(Chapter2Town, BobsHornHoldsTheTalkUntilItEnds) {
  record({"cidescapesbase"});
  // A fixed seed makes the random wait the same on each run. The checks accept a value from 5 to
  // 10 and read the drawn one back, so they don't depend on what this seed gives.
  run().random().seed(7);
  // The clip's length of one second is what timer_play is compared with below; a different length
  // here would also move the expected end of the play at six seconds.
  run().audio().register_clip("voice/bob_intro_2", 1.0f);
  // No tree on him here: once his play ends, the retried talk gets his refusal.
  auto* bob = hotspot<game::Interactable_bob>(
      "bob", [](game::Interactable_bob& b) { b.cant_talk_dialog = {"sail_demon_nograb"}; });
  auto* body = bob->object().add_component<platform::Animator>();
  body->set_controller(clip_controller("play", 1, {}, {"talking"}));
  // Set to false first, so that the true found during the play must come from Bob.
  body->set_bool("talking", false);
  bob->body = body;
  frames(1);
  const float started = run().time();
  until([&] { return bob->playing; }, 2000);
  EXPECT_NEAR(run().time() - started, 5, 0.05f) << "the first play five seconds in";
  EXPECT_TRUE(body->get_bool("talking"));
  EXPECT_EQ(body->count("set_trigger", "play"), 1);
  EXPECT_NEAR(bob->timer_play, 1, 0.05f) << "as long as his horn's clip";
  EXPECT_GE(bob->timer_wait_play, 5);
  EXPECT_LE(bob->timer_wait_play, 10);
  // Kept now, because the timer counts down afterwards and the drawn value would be lost.
  const float next_in = bob->timer_wait_play;
  EXPECT_EQ(spoken, strings{"bob_intro_2"});
  verb(bob, "talk");
  frames(1);
  EXPECT_TRUE(blocked()) << "the talk waits, input held";
  until([&] { return !bob->playing; }, 200);
  // Five seconds of waiting plus the one second clip. The tolerance of 0.05 leaves room for the
  // play starting and ending on whole frames.
  EXPECT_NEAR(run().time() - started, 6, 0.05f);
  EXPECT_FALSE(body->get_bool("talking"));
  settle();
  EXPECT_EQ(spoken, (strings{"bob_intro_2", "sail_demon_nograb"}));
  EXPECT_FALSE(blocked());
  until([&] { return bob->playing; }, 2000);
  // A drawn wait of 7 would put the second play at 13 seconds. The refusal spoken in between must
  // not add to this, so an ordinary line doesn't stop the timer, unlike the running tree in the
  // next test.
  EXPECT_NEAR(run().time() - started, 6 + next_in, 0.05f) << "the wait runs once the play is over";
}

// Eight seconds pass with a tree set as current, more than the five Bob waits for his first play,
// and his timer must still read 5. Once the tree is cleared, the full five seconds have to run.
TEST_F(Chapter2Town, BobsTimersStandStillWhileATreeRuns) {
  record({"cidescapesbase"});
  auto* tree = place<game::Dialog_tree>("tree");
  // Only the pointer is set and no conversation is started, so what holds the timer is the
  // presence of a current tree, not any line being spoken.
  g().current_dialog_tree = tree;
  auto* bob = hotspot<game::Interactable_bob>("bob", [](auto&) {});
  seconds(8);
  EXPECT_FLOAT_EQ(bob->timer_wait_play, 5);
  EXPECT_TRUE(spoken.empty());
  g().current_dialog_tree = nullptr;
  // The extra 0.1 covers the frame on which the play starts, and is far too short for a second
  // play, which needs another wait of at least five seconds.
  seconds(5.1f);
  EXPECT_EQ(spoken, strings{"bob_intro_2"}) << "five seconds of his own time later";
}

// Items are handed to Dom throughout, to show that he passes them on to Frank while Frank is there
// and deals with them himself after the win. The first part goes through the refusals before the
// sausage, since the accepted stake hands control to the cutscene.
TEST_F(Chapter2Town, FranksStakeStartsTheGameAndHisRefusals) {
  record({"act2"});
  auto* game_cutscene = place<RecordingCutscene>("gamblers");
  platform::Object* stake = marker("stake", {1, 1, 0});
  // Hidden at the start, so that seeing it active later proves Frank laid it down.
  stake->set_active(false);
  auto* frank = hotspot<game::Interactable_frank>("frank", [&](game::Interactable_frank& f) {
    f.start_cutscene = game_cutscene;
    f.sausage = stake;
    f.remove_combine_item = true;
    f.cant_use_lizard = {"gamblers_lizard_1"};
    f.wrong_bet = {"gamblers_wrong_1"};
  });
  auto* dom = hotspot<game::Interactable_dom>(
      "dom", [&](game::Interactable_dom& d) { d.frank_script = frank; });
  frames(1);
  struct Refusal {
    const char* item;
    strings lines;
  };
  // Three kinds of refusal: the two tongue items get three lines that this test doesn't configure,
  // the two tails get cant_use_lizard, and the bone, standing for other items, gets wrong_bet.
  for (const Refusal& r : std::vector<Refusal>{
           {"tongue_sandwitch", {"gamblers_lizard_2", "gamblers_lizard_3", "gamblers_c_14"}},
           {"grelk_tongue", {"gamblers_lizard_2", "gamblers_lizard_3", "gamblers_c_14"}},
           {"green_lizard_tail", {"gamblers_lizard_1"}},
           {"purple_lizz_tail", {"gamblers_lizard_1"}},
           {"bone", {"gamblers_wrong_1"}},
       }) {
    SCOPED_TRACE(r.item);
    give(r.item);
    // The spoken lines pile up over the loop, so the count is taken just before the use and
    // heard() returns what came after it.
    const std::size_t from = spoken.size();
    use_item(dom, r.item);  // what Dom is handed goes to Frank
    settle();
    EXPECT_EQ(heard(from), r.lines);
    // A refused item stays with the player even though remove_combine_item is set, so the removal
    // applies to the accepted stake.
    EXPECT_EQ(held(r.item), 1);
  }
  give("sausage");
  use_item(dom, "sausage");
  frames(1);
  until([&] { return game_cutscene->played > 0; }, 400);
  EXPECT_EQ(held("sausage"), 0);
  EXPECT_TRUE(stake->active_self()) << "the stake lies on the table";
  EXPECT_EQ(game_cutscene->played, 1);
  EXPECT_TRUE(blocked()) << "the game is the cutscene's now";

  fresh();
  record({"act2", "cidwindice"});
  // Frank is placed although the win hides him, so Dom still holds a pointer to him. Dom must
  // therefore go by the story or by Frank's state, not by the pointer being null.
  frank = place<game::Interactable_frank>("frank");
  dom = hotspot<game::Interactable_dom>("dom", [&](game::Interactable_dom& d) {
    d.frank_script = frank;
    d.combine_id = "sausage";
    d.end_use_item_dialog = {"domalone_a_1"};
  });
  frames(1);
  EXPECT_FALSE(frank->object().active_self());
  give("sausage");
  use_item(dom, "sausage");
  settle();
  EXPECT_EQ(spoken, strings{"domalone_a_1"}) << "Frank gone: Dom takes it himself";
}

// The same Dom, with no frame in between, picks a different tree after the event is added. The
// choice has to be made at each talk, not once when he is set up.
TEST_F(Chapter2Town, DomTalksThroughHisOwnTreeOnceTheDiceAreWon) {
  record({"act2"});
  auto* gamblers = place<game::Dialog_tree>("gamblers_tree");
  auto* alone = place<game::Dialog_tree>("dom_tree");
  auto* dom = hotspot<game::Interactable_dom>("dom", [&](game::Interactable_dom& d) {
    d.can_talk = true;
    d.dialog_tree = gamblers;
    d.secondary_dialog_tree = alone;
  });
  frames(1);
  dom->talk_action();
  EXPECT_EQ(g().current_dialog_tree.get(), gamblers);
  // Ended before the second talk, so that the first conversation is no longer running when Dom
  // picks again.
  gamblers->end_conversation();
  root::add_event("cidwindice");
  dom->talk_action();
  EXPECT_EQ(g().current_dialog_tree.get(), alone);
}

// Dice and cubes are both accepted but send the cutscene on at different steps. Anything else must
// leave the cutscene alone and go through the ordinary refusal.
TEST_F(Chapter2Town, TheDiceTableTakesDiceOrCubesWhereThePlayerStands) {
  struct Case {
    const char* name;
    std::string item;
    int next_step;  // the step the game goes on at; 0: refused
  };
  const std::vector<Case> cases = {
      {"the dice lose", "dice", 7},
      {"the cubes win", "town_alley_sugar_cubes", 100},
      {"anything else is refused", "sausage", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh();
    int options_hidden = 0, options_shown = 0;
    // The counters belong to one pass of the loop, so both hooks are set again in each pass to
    // count into that pass's own variables.
    game::game_ui_hooks::current().hide_options = [&] { ++options_hidden; };
    game::game_ui_hooks::current().show_options = [&] { ++options_shown; };
    auto* game_cutscene = place<RecordingCutscene>("gamblers");
    game_cutscene->step_indx = 7;
    auto* table = hotspot<game::Interactable_dice_table>("table", [&](auto& t) {
      t.gamblers_cutscene = game_cutscene;
      // With walking switched on, an empty buffered action shows that the table skips the walk for
      // the items it accepts; the refused sausage still sets one off.
      t.walk_to_use = true;
    });
    frames(1);
    EXPECT_EQ(options_hidden, 1) << "out on the table, the options button goes";
    // Two are given so that taking one can be told from taking all: 2 becomes 1 when accepted and
    // stays 2 when refused.
    give(c.item, 2);
    use_item(table, c.item);
    if (c.next_step) {
      EXPECT_EQ(held(c.item), 1) << "exactly one taken";
      EXPECT_EQ(player->buffered_action, "none") << "no walk";
      EXPECT_EQ(g().current_cutscene_director.get(), game_cutscene);
      EXPECT_EQ(game_cutscene->continued, 1);
      EXPECT_EQ(game_cutscene->step_indx, c.next_step);
      EXPECT_EQ(options_shown, 1);
      EXPECT_EQ(calls.count("inventory.deselect_item"), 1);
      EXPECT_EQ(root::get_event("cidusesugarcubes"), c.next_step == 100);
    } else {
      EXPECT_EQ(held(c.item), 2);
      EXPECT_EQ(player->buffered_action, "cant_use_item") << "the refusal walk";
      EXPECT_EQ(game_cutscene->continued, 0);
    }
  }
}

// Before the win each grab adds a cube. Afterwards grabbing gives nothing, and two lines take
// turns in place of the configured refusal.
TEST_F(Chapter2Town, SugarCubesAreTheHorsesOnceTheyHaveWon) {
  auto* cubes = hotspot<game::Interactable_sugar_cubes>("cubes", [](auto& s) {
    s.can_be_use = true;
    s.grab_id = "town_alley_sugar_cubes";
    s.unlimited_quantity = true;
    s.disapear_when_grabed = false;
    s.cant_use_dialog = {"town_alley_sugar_cubes_nograb_1"};
  });
  frames(1);
  for (int i = 0; i < 2; ++i) {
    verb(cubes, "grab");
    settle();
  }
  EXPECT_EQ(held("town_alley_sugar_cubes"), 2) << "as many as wanted";
  root::add_event("cidusesugarcubes");
  spoken.clear();
  // Three grabs are needed to see the lines come round: grab3, grab4, then grab3 again.
  for (int i = 0; i < 3; ++i) {
    verb(cubes, "grab");
    settle();
  }
  EXPECT_EQ(spoken, (strings{"town_alley_sugar_cubes_grab3_1", "town_alley_sugar_cubes_grab4_1",
                             "town_alley_sugar_cubes_grab3_1"}));
  EXPECT_EQ(held("town_alley_sugar_cubes"), 2);
}

// Shares the building of Giovani between the money and the cafe tests, and keeps the parts they
// may want to look at afterwards.
class Giovani : public Chapter2Town {
 protected:
  // The speaking part is registered as "gio" before the hotspot is made, because the brewing
  // conversation gives one of its lines to the actor found under that name.
  game::Interactable_actor_giovani* place_giovani() {
    speaker(*run().create_object("gio_speaker"), "gio");
    auto* relay = place<game::giovani_anim_script>("gio_body");
    auto* cup = place<platform::SpriteRenderer>("cup");
    relay_ = relay;
    cup_ = cup;
    return hotspot<game::Interactable_actor_giovani>("giovanny", [&](auto& gio) {
      gio.remove_combine_item = true;
      gio.anim_script = relay;
      gio.sp_item = cup;
      gio.spr_cafe = run().render().register_sprite("cafe", 10, 10);
    });
  }
  game::giovani_anim_script* relay_ = nullptr;
  platform::SpriteRenderer* cup_ = nullptr;
};

TEST_F(Giovani, TakesTheMoneyOnceAndGivesChange) {
  record({"act2"});
  auto* gio = place_giovani();
  frames(1);
  // Two are given so that the second offer can be made after the first has been taken, with one
  // left to show it was refused.
  give("lot_of_money", 2);
  give("tomatoe");
  use_item(gio, "tomatoe");
  settle();
  EXPECT_EQ(held("tomatoe"), 1) << "before the cafe is known only the money";
  spoken.clear();
  use_item(gio, "lot_of_money");
  settle();
  // The money lines run from 1 to 8, joined here from two runs of three and five.
  EXPECT_EQ(spoken, series("gio_money_", 1, 3) + series("gio_money_", 4, 8));
  EXPECT_EQ(held("few_gold_coins"), 1);
  EXPECT_EQ(held("lot_of_money"), 1);
  EXPECT_TRUE(icons().empty()) << "the change comes without the flying icon";
  EXPECT_TRUE(root::get_event("cidpaygio"));
  // Knowing of the cafe opens the trade for ingredients, so this checks that the money is still
  // refused once cidpaygio is recorded.
  root::add_event("cidknowcafe");
  use_item(gio, "lot_of_money");
  settle();
  EXPECT_EQ(held("few_gold_coins"), 1) << "paid once: more money buys nothing";
  EXPECT_EQ(held("lot_of_money"), 1);
}

// Starts with the money paid and the cafe known, so the ingredients are accepted at once. The
// first three are each taken with their own lines and event, and the fourth sets off the brewing.
TEST_F(Giovani, BrewsTheCafeWithTheFourthIngredientOnce) {
  record({"act2", "cidpaygio", "cidknowcafe"});
  auto* gio = place_giovani();
  frames(1);
  for (const char* item : {"tomatoe", "paper_boat", "anti_guil_pills", "piranha_scales"})
    give(item);
  struct Step {
    const char* item;
    strings lines;
    const char* event;
  };
  // The third ingredient brings one line more than the others, and even then no cafe may be held
  // yet.
  for (const Step& s : std::vector<Step>{
           {"tomatoe", {"giovact2_give_item", "giovact2_tomato"}, "cidgivetomato"},
           {"paper_boat", {"giovact2_give_item", "giovact2_ship"}, "cidgivehat"},
           {"anti_guil_pills",
            {"giovact2_give_item", "giovact2_pills", "cafe_muerte_desc_2"},
            "cidgivepillsag"},
       }) {
    SCOPED_TRACE(s.item);
    spoken.clear();
    use_item(gio, s.item);
    settle();
    EXPECT_EQ(spoken, s.lines);
    EXPECT_TRUE(root::get_event(s.event));
    EXPECT_EQ(held(s.item), 0);
    EXPECT_EQ(held("cafe_muerte"), 0);
  }
  spoken.clear();
  use_item(gio, "piranha_scales");
  // Stops while the nine lines are still queued, since the checks below read the conversation
  // itself and settling first would let it play out.
  until([&] { return lines->talking && lines->conversation.size() == 9; }, 400);
  // An assert rather than an expect, because the loop below indexes all nine entries and must not
  // run on a shorter conversation.
  ASSERT_EQ(lines->conversation.size(), 9u);
  struct Line {
    std::string key, anim;
    float time;
    bool gio;
  };
  // The third entry carries the cafe animation under the key "none" for 3.2 seconds instead of 5.
  // It is also the one whose actor is checked against the registered "gio".
  const std::vector<Line> brew = {
      {"giovact2_scales", "talk", 5, false},
      {"giovact2_cafecomplete_1", "talk", 5, false},
      {"none", "cafe", 3.2f, true},
      {"giovact2_cafecomplete_2", "drink", 5, false},
      {"cafe_muerte_desc_2", "talk", 5, false},
      {"giovact2_cafecomplete_3", "talk", 5, false},
      {"giovact2_cafecomplete_4", "talk", 5, false},
      {"giovact2_cafecomplete_5", "talk", 5, false},
      {"giovact2_cafecomplete_6", "talk", 5, false},
  };
  for (std::size_t i = 0; i < brew.size(); ++i) {
    SCOPED_TRACE(i + 1);
    const game::Talk_item& l = lines->conversation[i];
    EXPECT_EQ(l.dialog, brew[i].key);
    EXPECT_EQ(l.talk_animation, brew[i].anim);
    EXPECT_FLOAT_EQ(l.time, brew[i].time);
    EXPECT_TRUE(l.skip_able);
    if (brew[i].gio) {
      EXPECT_EQ(l.actor.get(), root::state().scene_actors["gio"].get());
    }
  }
  // Checked before the conversation has settled, so the cafe and its event have to be there while
  // the lines are still running.
  EXPECT_EQ(held("cafe_muerte"), 1);
  EXPECT_TRUE(root::get_event("cidcompcafe"));
  EXPECT_TRUE(relay_->can_grab) << "his next grab hands the cafe over";
  // The test for an empty list comes first because back() on an empty vector is undefined.
  EXPECT_TRUE(icons().empty() || icons().back() != "cafe_muerte") << "no flying icon";
  settle();
  EXPECT_FALSE(blocked());
  give("tomatoe");
  use_item(gio, "tomatoe");
  settle();
  EXPECT_EQ(held("tomatoe"), 1) << "brewed once: nothing more is taken";
  EXPECT_EQ(held("cafe_muerte"), 1);
}

// The first part plays the whole scene from the talk to the scales. The second enters the room
// with the event already recorded and expects the hotspot to have turned into Domingo, with
// nothing more to give.
TEST_F(Chapter2Town, SomethingFishyCallsDomingoOutOnce) {
  record({"act2"});
  platform::Object* bubbles = marker("bubbles", {});
  platform::Object* water = marker("water", {});
  platform::Object* domingo = marker("domingo", {});
  domingo->set_active(false);
  auto* dom_anim = domingo->add_component<platform::Animator>();
  dom_anim->set_controller(clip_controller("go", 1, {}));
  auto* fishy = hotspot<game::Interactable_somefishy>("something_fishy", [&](auto& f) {
    f.part = bubbles;
    f.river = water;
    f.domingo = domingo;
    f.dom_anim = dom_anim;
    f.cant_talk_dialog = {"domingo_river_notalk"};
  });
  frames(1);
  verb(fishy, "talk");
  // No frame has run since the talk, so the event must be recorded right away and not when the
  // scene ends.
  EXPECT_TRUE(root::get_event("domingooutriver")) << "recorded as it starts";
  until([&] { return held("piranha_scales") == 1; }, 2000);
  EXPECT_TRUE(domingo->active_self());
  EXPECT_FALSE(bubbles->active_self());
  EXPECT_FALSE(water->active_self());
  EXPECT_EQ(dom_anim->count("set_trigger", "go"), 1);
  EXPECT_EQ(icons(), strings{"piranha_scales"});
  settle();
  EXPECT_EQ(spoken, series("something_fishy_talk_", 1, 3));
  EXPECT_FALSE(blocked());
  EXPECT_FALSE(g().current_cutscene_director);

  fresh();
  record({"act2", "domingooutriver"});
  // The scene's objects are left unset here, so the later visit has to work without bubbles, river
  // or Domingo's animator.
  fishy = hotspot<game::Interactable_somefishy>(
      "something_fishy", [&](auto& f) { f.cant_talk_dialog = {"domingo_river_notalk"}; });
  frames(1);
  EXPECT_EQ(fishy->display_name, "domingo_river");
  EXPECT_EQ(fishy->look_dialog, (strings{"domingo_river_exam_1", "domingo_river_exam_2"}));
  verb(fishy, "talk");
  settle();
  EXPECT_EQ(spoken, strings{"domingo_river_notalk"}) << "out already: his refusal";
  EXPECT_EQ(held("piranha_scales"), 0);
}

// The grab is refused with two lines until the spores have been used, and then gives one hair.
// Using the spores records flyinlove and must not hand out the hair by itself.
TEST_F(Chapter2Town, BetsysHairOnlyOnceSheIsInLove) {
  record({"act2"});
  auto* puff = place<platform::ParticleEmitter>("spores");
  platform::Object* turned = marker("turn", {1, 0, 0});
  auto* betsy = hotspot<game::Interactable_betsy>("ugly_fly", [&](auto& b) {
    b.grab_id = "fly_hair";
    b.disapear_when_grabed = false;
    b.combine_id = "mushroom_spores";
    b.remove_combine_item = true;
    b.part_spores = puff;
    b.turn_go = turned;
    b.sfx_spores = run().audio().register_clip("sfx/spores", 0.5f);
  });
  frames(1);
  verb(betsy, "grab");
  settle();
  EXPECT_EQ(spoken, (strings{"ugly_fly_nograb", "ugly_fly_nograb_2"}));
  EXPECT_EQ(held("fly_hair"), 0);
  give("mushroom_spores");
  use_item(betsy, "mushroom_spores");
  settle();
  EXPECT_TRUE(root::get_event("flyinlove"));
  EXPECT_EQ(puff->bursts(), std::vector<int>{50});
  EXPECT_EQ(held("mushroom_spores"), 0);
  EXPECT_EQ(held("fly_hair"), 0) << "the spores give nothing";
  spoken.clear();
  verb(betsy, "grab");
  settle();
  EXPECT_EQ(held("fly_hair"), 1);
  EXPECT_EQ(spoken, strings{"ugly_fly_grab"});
  EXPECT_TRUE(betsy->object().active_self()) << "she stays";
  // In love she turns to face the player.
  player->object().set_position({3, 0, 0});
  // The player goes from x = 3 to x = -3, either side of the turning part at x = 1. Its horizontal
  // scale has to be negative with the player on the right and positive on the left.
  frames(1);
  EXPECT_LT(turned->local_scale().x, 0);
  player->object().set_position({-3, 0, 0});
  frames(1);
  EXPECT_GT(turned->local_scale().x, 0);

  fresh();
  record({"act2", "flyinlove"});
  // No combine item is set up this time, so the hair can be had from the recorded event alone.
  betsy = hotspot<game::Interactable_betsy>("ugly_fly", [](auto& b) {
    b.grab_id = "fly_hair";
    b.disapear_when_grabed = false;
  });
  frames(1);
  verb(betsy, "grab");
  settle();
  EXPECT_EQ(held("fly_hair"), 1) << "in love from an earlier visit";
}

// Takes a bone from the pile, hands it to Jack and waits for his cutscene. The second part returns
// to the pile with the bone no longer needed.
TEST_F(Chapter2Town, JacksBoneStartsHisSceneAndThePileHasNoMore) {
  record({"cidescapesbase"});
  auto* bone_scene = place<RecordingCutscene>("bone_scene");
  auto* jack = hotspot<game::Interactable_jack>("werewolf", [&](auto& j) {
    j.combine_id = "bone";
    j.remove_combine_item = true;
    j.cutscene_bone = bone_scene;
    j.end_use_item_dialog = {"werewolf_exam"};
  });
  auto* pile = hotspot<game::Interactable_pileofBones>("pile_of_bones", [](auto& p) {
    p.can_be_use = true;
    p.grab_id = "bone";
    p.disapear_when_grabed = false;
    p.cant_use_dialog = {"pile_of_bones_nograb"};
  });
  frames(1);
  verb(pile, "grab");
  settle();
  EXPECT_EQ(held("bone"), 1);
  use_item(jack, "bone");
  until([&] { return bone_scene->played > 0; }, 400);
  EXPECT_TRUE(root::get_event("cidnoneedbones"));
  EXPECT_EQ(held("bone"), 0) << "used up: the scene plays once";
  // Gives the configured end line thirty frames in which to turn up, so the empty list below means
  // it was left out and not just late.
  frames(30);
  EXPECT_TRUE(blocked()) << "the scene owns the game";
  EXPECT_TRUE(spoken.empty()) << "no end lines";

  fresh();
  // With both events recorded the pile answers with a different line from the cant_use_dialog set
  // below, and gives no bone.
  record({"cidescapesbase", "cidnoneedbones", "bone"});
  pile = hotspot<game::Interactable_pileofBones>("pile_of_bones", [](auto& p) {
    p.can_be_use = true;
    p.grab_id = "bone";
    p.disapear_when_grabed = false;
    p.cant_use_dialog = {"pile_of_bones_nograb"};
  });
  frames(1);
  verb(pile, "grab");
  settle();
  EXPECT_EQ(spoken, strings{"pile_of_bones_nograb_option2"});
  EXPECT_EQ(held("bone"), 0);
}

// The player's facing depends on which line is being spoken: 180 degrees at the start of the
// monologue, then 270 once the third line is reached.
TEST_F(Chapter2Town, JackTurnsThePlayerWhileHeTellsOfTheMoon) {
  record({"cidescapesbase"});
  auto* jack = hotspot<game::Interactable_jack>("werewolf", [](auto&) {});
  frames(1);
  player->object().set_position({-2, 0, 0});
  root::create_player_monologe({"werew_a1_1", "werew_a1_2", "werew_a1_3"});
  frames(2);
  EXPECT_FLOAT_EQ(player->direction_angle, 180) << "down, towards the viewer";
  until([&] { return lines->get_current_line() == "werew_a1_3"; }, 1000);
  // The line has only just become current, so one more frame is run for the turn to follow it.
  frames(1);
  EXPECT_FLOAT_EQ(player->direction_angle, 270) << "right, at Jack";
  (void)jack;
}

}  // namespace
}  // namespace sceneobjects

namespace sceneobjects {
namespace {

// One event brings the prop out, and an event with the same name as its grab_id says it has been
// taken. With only the first recorded the prop must come back; with both it must stay hidden.
TEST_F(Chapter2Town, PropsBroughtOutComeBackOnlyUntilTaken) {
  struct Case {
    const char* name;
    strings recorded;
    bool mayor, jack;
    bool shown;
  };
  for (const Case& c : std::vector<Case>{
           {"the pills out", {"mayor_d_1"}, true, false, true},
           {"the pills taken", {"mayor_d_1", "anti_guil_pills"}, true, false, false},
           {"the tail out", {"green_lizard_appear"}, false, true, true},
           {"the tail taken", {"green_lizard_appear", "green_lizard_tail"}, false, true, false}}) {
    SCOPED_TRACE(c.name);
    fresh();
    record(c.recorded);
    auto* prop = hotspot<game::Interactable_object>("prop", [&](auto& p) {
      p.grab_id = c.mayor ? "anti_guil_pills" : "green_lizard_tail";
      p.can_be_use = true;
    });
    // Hidden before the mayor's or Jack's script is placed, so a prop that is active at the end
    // was brought back by that script.
    prop->object().set_active(false);
    if (c.mayor)
      place<game::mayor_anim_scripts>("mayor", {}, [&](auto& m) { m.pills = &prop->object(); });
    else
      place<game::jack_anim_script>("jack", {}, [&](auto& j) { j.lizard_tail = &prop->object(); });
    frames(2);
    EXPECT_EQ(prop->object().active_self(), c.shown);
  }
}

}  // namespace
}  // namespace sceneobjects
