// The chapter-two town trees along paths of choices: which choices each offers
// as the story stands, the lines a choice plays, what a choice hands over, and
// the reminder lists built from what is still missing.
#include "conversations/town/betsy_dialog_tree_angry.h"
#include "conversations/town/bob_dialogtree.h"
#include "conversations/town/dom_dialog_tree.h"
#include "conversations/town/gamblers_dialogtree.h"
#include "conversations/town/giovani_dialog_tree.h"
#include "conversations/town/jack_dialog_tree.h"
#include "conversations/town/mayor_dialog_tree.h"
#include "conversations/town/vm_dialog_tree.h"
#include "story_tree_scene.h"

namespace trees {
namespace {

using game::root;

// Each test records the story first, then calls place and talk: a tree's rows read the events when
// it is built, so an event that decides a row must be there by then. place also repoints tree_,
// actor and actor_body, so item, offered and choose work on the tree placed last.
class TownTrees : public StoryTreeTest {
 protected:
  // Events that decide the rows go in before place; one that is read during the talk may come
  // later, as cidcompcafe does in the cafe test.
  void record(const strings& events) {
    for (const std::string& e : events) root::add_event(e);
  }
};

// The five menus separate three conditions. act2 takes out diag_gioch1_a_1 and diag_gioch1_d_1 and
// puts in giovact2_a_1 and giovact2_b_1; cidpaygio then takes out diag_gioch1_b_1 and
// diag_gioch1_c_1 and brings giovact2_c_1; cidknowromerocript adds giovact2_d_1 just before the
// exit.
TEST_F(TownTrees, GiovaniOffersTheChapterOfTheStory) {
  struct Case {
    const char* name;
    strings recorded;
    strings menu;
  };
  const std::vector<Case> cases = {
      {"chapter one, in debt",
       {},
       {"diag_gioch1_a_1", "diag_gioch1_b_1", "diag_gioch1_c_1", "diag_gioch1_d_1",
        "diag_gioch1_e_1"}},
      {"chapter two, in debt",
       {"act2"},
       {"diag_gioch1_b_1", "diag_gioch1_c_1", "giovact2_a_1", "giovact2_b_1", "diag_gioch1_e_1"}},
      {"chapter two, paid",
       {"act2", "cidpaygio"},
       {"giovact2_a_1", "giovact2_b_1", "giovact2_c_1", "diag_gioch1_e_1"}},
      {"the crypt known, in debt",
       {"act2", "cidknowromerocript"},
       {"diag_gioch1_b_1", "diag_gioch1_c_1", "giovact2_a_1", "giovact2_b_1", "giovact2_d_1",
        "diag_gioch1_e_1"}},
      {"the crypt known, paid",
       {"act2", "cidknowromerocript", "cidpaygio"},
       {"giovact2_a_1", "giovact2_b_1", "giovact2_c_1", "giovact2_d_1", "diag_gioch1_e_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // gtest has already run SetUp once for this test, but each case needs a story of its own, so
    // SetUp is called by hand after the restart to build the player's body again. Without that
    // call player_body would still point to the one made before the restart.
    restart({});
    SetUp();
    record(c.recorded);
    place<game::giovani_dialog_tree>("gio");
    EXPECT_EQ(talk(), series("diag_giovanich1_intro_", 1, 2)) << "every talk opens so";
    EXPECT_EQ(offered(), c.menu);
  }
}

// Two glasses are held from the start, so one order shows both halves of the exchange: the old
// glasses are taken and the soda is given. choose returns after the picked drink's lines have
// ended, which is why the counts can be read straight after it.
TEST_F(TownTrees, GiovaniHandsOverWhatIsOrderedOnceItsLinesEnd) {
  record({"act2", "cidpaygio"});
  root::add_item("glas_of_beer", 1, false);
  root::add_item("glas_fernet", 1, false);
  place<game::giovani_dialog_tree>("gio");
  talk();
  EXPECT_EQ(choose("giovact2_c_1"), series("giovact2_c_", 1, 2));
  EXPECT_EQ(offered(), (strings{"giovact2_c1_1", "giovact2_c2_1"}));
  // Holding a glass, the drink order asks for it back: the player reaches.
  const int grabs = player_plays("grab");
  EXPECT_EQ(choose("giovact2_c2_1"), (strings{"giovact2_c2_1", "giovact2_c2_glass_1",
                                              "giovact2_c2_glass_2", "giovact2_c2_glass_3"}));
  // The trigger count is a running total, so it is compared with the value taken before the order.
  EXPECT_EQ(player_plays("grab"), grabs + 1);
  EXPECT_EQ(offered(), (strings{"giovact2_c2a_1", "giovact2_c2b_1", "giovact2_c2c_1"}));
  // Both glasses go back, the soda comes: one glass held.
  choose("giovact2_c2a_1");
  EXPECT_EQ(held("glas_of_beer"), 0);
  EXPECT_EQ(held("glas_fernet"), 0);
  EXPECT_EQ(held("flash_of_diet_soda"), 1);
  // The end of the reach is timed, not tied to a line; 0.6 seconds passes the half-second mark
  // with a small margin.
  seconds(0.6f);
  EXPECT_GE(player_plays("end_grab"), 1) << "the reach ends half a second later";
  EXPECT_FALSE(actor_body->get_bool("item"));
}

// The first half shows a choice that closes itself: playing giovact2_c1f_1 records an event of the
// same name and the next menu lacks it. The second half starts the story anew with gfernetpig
// recorded, where the same drink order plays other lines and opens no drink menu.
TEST_F(TownTrees, GiovaniSaltOnceAndNoDrinksOnceThePigHasTheFernet) {
  record({"act2", "cidpaygio"});
  place<game::giovani_dialog_tree>("gio");
  talk();
  choose("giovact2_c_1");
  choose("giovact2_c1_1");
  // item searches all the built rows and not the menu on show, so a choice can be inspected before
  // it is picked. Index 1 is its second line.
  const game::Dialog_item* salt = item("giovact2_c1f_1");
  ASSERT_NE(salt, nullptr);
  EXPECT_EQ(salt->dialog_sequence[1].talk_animation, "drink");
  EXPECT_EQ(choose("giovact2_c1f_1"), series("giovact2_c1f_", 1, 6));
  EXPECT_EQ(held("bowl_of_salt"), 1);
  EXPECT_TRUE(root::get_event("giovact2_c1f_1"));
  EXPECT_FALSE(offers("giovact2_c1f_1"));

  restart({});
  SetUp();
  record({"act2", "cidpaygio", "gfernetpig"});
  place<game::giovani_dialog_tree>("gio");
  talk();
  choose("giovact2_c_1");
  const int grabs = player_plays("grab");
  // Compared with the ordinary order, the line giovact2_c2_glass_2 is replaced by
  // dh_door_2c1g_q_1, and paulo_sewerglass_4 is added at the end.
  EXPECT_EQ(choose("giovact2_c2_1"),
            (strings{"giovact2_c2_1", "giovact2_c2_glass_1", "dh_door_2c1g_q_1",
                     "giovact2_c2_glass_3", "paulo_sewerglass_4"}));
  EXPECT_FALSE(talking()) << "no more drinks: the talk ends";
  EXPECT_EQ(player_plays("grab"), grabs + 1);
  // No glass is added in this half, so zero for all three means that the order handed out nothing.
  for (const char* glass : {"glas_fernet", "glas_of_beer", "flash_of_diet_soda"})
    EXPECT_EQ(held(glass), 0) << glass;
}

// The reminder is put together from what has not been given. With the fish scales and the pills
// given, it is the three lines of head, giovact2_d1_3 for the fruit, the joining line
// giovact2_d1_6 and giovact2_d1_7 for the hat. With just the hat left, giovact2_d1_6 drops out, as
// there is nothing to join.
TEST_F(TownTrees, GiovaniTellsOfTheCafeOnceThenListsWhatIsMissing) {
  struct Case {
    const char* name;
    strings given;
    strings lines;
  };
  const strings head = {"giovact2_d1_1", "cafe_muerte_desc_2", "giovact2_d1_2"};
  const std::vector<Case> cases = {
      {"all four missing",
       {},
       head + strings{"giovact2_d1_3", "giovact2_d1_4", "giovact2_d1_5", "giovact2_d1_6",
                      "giovact2_d1_7"}},
      {"only the hat missing",
       {"cidgivetomato", "cidgivefishscales", "cidgivepillsag"},
       head + strings{"giovact2_d1_7"}},
      {"the fruit and the hat missing",
       {"cidgivefishscales", "cidgivepillsag"},
       head + strings{"giovact2_d1_3", "giovact2_d1_6", "giovact2_d1_7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart({});
    SetUp();
    record({"act2", "cidpaygio", "cidknowromerocript"});
    record(c.given);
    place<game::giovani_dialog_tree>("gio");
    talk();
    // The full story has to be told before the reminder is picked. Its index 12 holds the line
    // that the reminder repeats as the second of its head.
    strings story = choose("giovact2_d_1");
    EXPECT_EQ(story.size(), 20u);
    EXPECT_EQ(story[12], "cafe_muerte_desc_2");
    EXPECT_TRUE(root::get_event("cidknowcafe"));
    EXPECT_FALSE(offers("giovact2_d_1"));
    EXPECT_EQ(choose("giovact2_d1_1"), c.lines);
    EXPECT_FALSE(root::get_event("giovact2_d1_1")) << "the list records nothing";
  }
  // The last case's talk is still open here. Another choice is played after the event so that a
  // fresh menu is read.
  root::add_event("cidcompcafe");
  choose("giovact2_a_1");
  EXPECT_FALSE(offers("giovact2_d1_1")) << "brewed: nothing is missing";
}

// One tree object serves all three talks, so the change of opening comes from what the talks leave
// behind and not from a rebuild: 13 lines, then 2, then none. bob_nvm leads from a sub-menu back
// to the first menu, while bob_exit_1 ends the talk.
TEST_F(TownTrees, BobsOpeningsAndTheBoatStory) {
  place<game::bob_dialogtree>("bob");
  EXPECT_EQ(talk(), series("bob_intro_", 1, 13));
  EXPECT_EQ(choose("bob_a_1"), series("bob_a_", 1, 2));
  EXPECT_EQ(offered(), (strings{"bob_a1_1", "bob_a2_1", "bob_a3_1", "bob_nvm"}));
  choose("bob_nvm");
  EXPECT_EQ(offered(), (strings{"bob_a_1", "bob_b_1", "bob_c_1", "bob_exit_1"}));
  choose("bob_exit_1");
  EXPECT_EQ(talk(), series("bob_introb_", 1, 2)) << "the second talk";
  choose("bob_exit_1");
  EXPECT_EQ(talk(), strings{}) << "from the third talk the choices come at once";
  choose("bob_b_1");
  EXPECT_EQ(offered(), (strings{"bob_b3_1", "bob_b1_1", "bob_b2_1", "bob_nvm"}));

  const game::Dialog_item* boat = item("bob_b1_1");
  ASSERT_NE(boat, nullptr);
  struct Line {
    std::string key, anim;
    bool skip;
    float time;
  };
  // The 15 entries are 11 spoken lines and 4 beats keyed "none", which let an animation fall
  // between lines, such as the bike between bob_b1_6 and bob_b1_7. Only bob_b1_11, the giving
  // line, cannot be skipped.
  const std::vector<Line> want = {
      {"bob_b1_1", "talk", true, 5},      {"bob_b1_2", "change", true, 5},
      {"bob_b1_3", "bike", true, 5},      {"bob_b1_4", "change_notalk", true, 0},
      {"bob_b1_5", "talk", true, 5},      {"bob_b1_6", "change", true, 5},
      {"none", "bike", true, 0},          {"bob_b1_7", "change", true, 5},
      {"bob_b1_8", "talk", true, 5},      {"bob_b1_9", "talk", true, 5},
      {"bob_b1_10", "talk", true, 5},     {"bob_b1_11", "give", false, 1},
      {"none", "change_notalk", true, 1}, {"none", "boat", true, 0},
      {"none", "change_notalk", true, 0},
  };
  // This must stop the test on a mismatch: the loop runs to the size of want and would read past
  // the end of a shorter sequence.
  ASSERT_EQ(boat->dialog_sequence.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    const game::Talk_item& l = boat->dialog_sequence[i];
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(l.dialog, want[i].key);
    EXPECT_EQ(l.talk_animation, want[i].anim);
    EXPECT_EQ(l.skip_able, want[i].skip);
    EXPECT_FLOAT_EQ(l.time, want[i].time);
    if (l.dialog == "none") {
      EXPECT_EQ(l.actor.get(), actor) << "a beat is Bob's own";
    }
  }
  choose("bob_b1_1");
  EXPECT_FALSE(offers("bob_b1_1")) << "told once";
  EXPECT_EQ(offered().size(), 3u) << "and the tree stays at b";
}

// flyinlove replaces the questions with a set of its own and keeps just the exit. While she is
// angry, cidknowromerocript adds betsy_d_1 and betsy_e_1 before the exit. The ten-line opening is
// the same in all three cases.
TEST_F(TownTrees, BetsyAngryOrInLove) {
  struct Case {
    const char* name;
    strings recorded;
    strings menu;
  };
  const std::vector<Case> cases = {
      {"angry", {}, {"betsy_a_1", "betsy_b_1", "betsy_c_1", "betsy_f_1", "betsy_exit_1"}},
      {"angry, the crypt known",
       {"cidknowromerocript"},
       {"betsy_a_1", "betsy_b_1", "betsy_c_1", "betsy_f_1", "betsy_d_1", "betsy_e_1",
        "betsy_exit_1"}},
      {"in love, the crypt known",
       {"cidknowromerocript", "flyinlove"},
       {"betsy_ar_1", "betsy_br_1", "betsy_cr_1", "betsy_dr_1", "betsy_exit_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart({});
    SetUp();
    record(c.recorded);
    place<game::betsy_dialog_tree_angry>("betsy");
    EXPECT_EQ(talk(), series("betsy_intro_", 1, 10));
    EXPECT_EQ(offered(), c.menu);
  }
  // The loop ends on the in-love case, whose tree and open menu are used from here; betsy_cr_1 is
  // in neither angry menu.
  const game::Dialog_item* souffle = item("betsy_cr_1");
  ASSERT_NE(souffle, nullptr);
  const game::Talk_item& give = souffle->dialog_sequence[3];
  EXPECT_EQ(give.dialog, "betsy_cr_4");
  EXPECT_EQ(give.talk_animation, "give");
  EXPECT_FALSE(give.skip_able);
  EXPECT_FLOAT_EQ(give.time, 2);
  choose("betsy_cr_1");
  EXPECT_FALSE(offers("betsy_cr_1")) << "once";
}

// Nothing is recorded by hand, so the first question itself must open the second. The trees differ
// in type and place takes the type as a template argument, so each case wraps its call in a
// function.
TEST_F(TownTrees, OneQuestionOpensTheNext) {
  struct Case {
    const char* name;
    std::function<void()> make;
    std::string opening, first, then;
  };
  const std::vector<Case> cases = {
      {"gamblers", [this] { place<game::gamblers_dialogtree>("frank"); }, "gamblers_intro_1",
       "gamblers_b_1", "gamblers_c_1"},
      {"jack", [this] { place<game::jack_dialog_tree>("jack"); }, "werew_intro_1", "werew_a_1",
       "werew_a1_q"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart({});
    SetUp();
    c.make();
    talk();
    EXPECT_TRUE(root::get_event(c.opening));
    EXPECT_FALSE(offers(c.then));
    choose(c.first);
    EXPECT_TRUE(offers(c.then));
  }
  EXPECT_TRUE(root::get_event("event_were_a"));
  const game::Dialog_item* b = item("werew_b_1");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->dialog_sequence[5].talk_animation, "notalk");
}

// The first plan returns to a menu of four, while the third leads back to the first menu, where
// veggym_c_1 is now gone and five choices have become four.
TEST_F(TownTrees, MrRodriguezPlansUntilTheThirdAndTheExitEverywhere) {
  place<game::vm_dialog_tree>("vm");
  EXPECT_EQ(talk(), series("veggym_intro_", 1, 16));
  EXPECT_EQ(offered(),
            (strings{"veggym_a_1", "veggym_b_1", "veggym_c_1", "veggym_d_1", "veggym_exit_1"}));
  choose("veggym_c_1");
  EXPECT_EQ(offered(), (strings{"veggym_c1_1", "veggym_c2_1", "veggym_c3_1", "veggym_exit_1"}));
  choose("veggym_c1_1");
  EXPECT_EQ(offered().size(), 4u) << "the plans come back to the plans";
  const game::Dialog_item* third = item("veggym_c3_1");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->dialog_sequence[6].talk_animation, "give");
  choose("veggym_c3_1");
  EXPECT_EQ(offered(), (strings{"veggym_a_1", "veggym_b_1", "veggym_d_1", "veggym_exit_1"}));
  choose("veggym_exit_1");
  EXPECT_FALSE(talking());
}

TEST_F(TownTrees, DomAloneOpensEveryTalkAndTheMayorsPillsBeat) {
  place<game::dom_dialog_tree>("dom");
  EXPECT_EQ(talk(), series("domalone_intro_", 1, 2));
  choose("domalone_b_1");
  EXPECT_EQ(offered(), (strings{"domalone_a_1", "domalone_c_1", "domalone_exit_1"}));
  choose("domalone_exit_1");
  EXPECT_EQ(talk(), series("domalone_intro_", 1, 2));
  // Dom's talk is ended before the mayor is placed, since place points tree_ at the new tree and
  // the helpers could then no longer reach Dom's choices.
  choose("domalone_exit_1");

  place<game::mayor_dialog_tree>("mayor");
  EXPECT_EQ(talk(), series("mayor_intro_", 1, 7));
  const game::Dialog_item* d = item("mayor_d_1");
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(d->dialog_sequence.size(), 19u);
  const game::Talk_item& pills = d->dialog_sequence[14];
  EXPECT_EQ(pills.dialog, "none");
  EXPECT_EQ(pills.talk_animation, "pills");
  EXPECT_FALSE(pills.skip_able);
  EXPECT_FLOAT_EQ(pills.time, 1);
  EXPECT_EQ(pills.actor.get(), actor) << "the mayor's own beat";
  // The beat takes an index but no number in the keys: without it, index 15 would hold mayor_d_16.
  EXPECT_EQ(d->dialog_sequence[15].dialog, "mayor_d_15");
  choose("mayor_d_1");
  // This body was made when the mayor was placed, so its count needs no earlier value to compare
  // with, unlike the player's.
  EXPECT_EQ(actor_body->count("set_trigger", "pills"), 1);
  EXPECT_FALSE(offers("mayor_d_1"));
}

}  // namespace
}  // namespace trees
