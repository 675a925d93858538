// The chapter-two trees of the castle front, the pig and the crypt along paths
// of choices: the demons' questions in turn (and the row nothing opens), the
// demands and ingredients lists built from what is still missing, and the
// choices that change with the tasks done.
#include "conversations/castle/demons_front_castle_dialogtree.h"
#include "conversations/crypt/foxy_cript_dialogtree.h"
#include "conversations/crypt/mangoose_cript_dialogtree.h"
#include "conversations/crypt/walrus_cript_dialogtree.h"
#include "conversations/graveyard/piggleton_dialogtree.h"
#include "story_tree_scene.h"

namespace trees {
namespace {

using game::root;

class CastleCryptTrees : public StoryTreeTest {
 protected:
  // Starts the game over inside one test, so that no event of an earlier case leaks into the next.
  // Call it before place<>(): the given events are then already recorded when the tree starts.
  void fresh(const strings& events) {
    restart({});
    SetUp();
    for (const std::string& e : events) root::add_event(e);
  }
};

TEST_F(CastleCryptTrees, DemonsNameThemselvesAndAskInTurn) {
  place<game::demons_front_castle_dialogtree>("jeff");
  EXPECT_EQ(talk(), series("tdemonsfc_intro_", 1, 9));
  EXPECT_TRUE(root::get_event("cid3demnames"));
  EXPECT_TRUE(root::get_event("tdemonsfc_intro_1"));
  // The menu is compared in order, not just by content. The same list is expected again after row
  // b, because choosing that row neither removes it nor opens another.
  const strings first = {"tdemonsfc_a_1", "tdemonsfc_b_1", "tdemonsfc_c_1", "tdemonsfc_d_1",
                         "tdemonsfc_exit_1"};
  EXPECT_EQ(offered(), first);
  EXPECT_EQ(choose("tdemonsfc_b_1"), series("tdemonsfc_b_", 1, 14));
  EXPECT_TRUE(root::get_event("cidgstuff"));
  // Row b records "cidgstuff", never its own title: row b1 stays dead.
  EXPECT_FALSE(root::get_event("tdemonsfc_b_1"));
  EXPECT_EQ(offered(), first);
  // Row d is a chain in one slot: d_1 gives way to d1_1, and that to d2_1, while the rows around
  // it keep their places.
  choose("tdemonsfc_d_1");
  EXPECT_EQ(offered(), (strings{"tdemonsfc_a_1", "tdemonsfc_b_1", "tdemonsfc_c_1", "tdemonsfc_d1_1",
                                "tdemonsfc_exit_1"}));
  choose("tdemonsfc_d1_1");
  EXPECT_EQ(offered(), (strings{"tdemonsfc_a_1", "tdemonsfc_b_1", "tdemonsfc_c_1", "tdemonsfc_d2_1",
                                "tdemonsfc_exit_1"}));
  choose("tdemonsfc_d2_1");
  EXPECT_TRUE(offers("tdemonsfc_d2_1")) << "the last question stays";
  choose("tdemonsfc_exit_1");
  EXPECT_FALSE(talking());
  // The same tree is talked to again without a restart, so the intro's recorded event is still
  // there and the "introb" lines play instead.
  EXPECT_EQ(talk(), series("tdemonsfc_introb_", 1, 4)) << "later talks open shorter";
  EXPECT_FALSE(offers("tdemonsfc_b1_1"));
}

TEST_F(CastleCryptTrees, PigletonsDemandsNameTheDishesStillMissing) {
  struct Case {
    const char* name;
    strings given;
    strings list;
  };
  // The two lines each demands list begins with, whatever is missing. After them come the missing
  // dishes and the closing "oink" line.
  const strings head = {"pigleton_b1a_1", "pigleton_b1_11_dem"};
  const std::vector<Case> cases = {
      {"all three missing",
       {},
       head + strings{"pigleton_b1_11_1", "pigleton_b1_11_2", "pigleton_b1_11_and",
                      "pigleton_b1_11_3", "pigleton_b1_11_oink"}},
      {"only the dessert missing",
       {"gsandwitchpig", "gfernetpig"},
       head + strings{"pigleton_b1_11_3", "pigleton_b1_11_oink"}},
      {"the sandwich and the dessert missing",
       {"gfernetpig"},
       head + strings{"pigleton_b1_11_1", "pigleton_b1_11_and", "pigleton_b1_11_3",
                      "pigleton_b1_11_oink"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.given);
    place<game::piggleton_dialogtree>("pig");
    EXPECT_EQ(talk(), series("pigleton_intro_", 1, 5));
    EXPECT_FALSE(offers("pigleton_b_1")) << "the crypt is not known yet";
    // Recorded in the middle of the talk. The open menu does not change by itself; the next
    // choice, a_1, builds it again and brings up b_1, which is then chosen.
    root::add_event("cidknowromerocript");
    choose("pigleton_a_1");
    choose("pigleton_b_1");
    EXPECT_EQ(choose("pigleton_b1_1"), series("pigleton_b1_", 1, 15));
    EXPECT_TRUE(root::get_event("pigleton_b1_1")) << "the strike begins";
    EXPECT_EQ(choose("pigleton_b1a_1"), c.list);
    EXPECT_TRUE(offers("pigleton_b1a_1")) << "asked again as often as wanted";
  }
  // From here on the test uses the conversation the last case left open. As before, the event
  // needs a further choice, here c_1, before its row appears.
  EXPECT_FALSE(offers("pigleton_d_1"));
  root::add_event("cursedtrophy");
  choose("pigleton_c_1");
  EXPECT_TRUE(offers("pigleton_d_1"));
}

TEST_F(CastleCryptTrees, FoxyInTheCryptFollowsTheTasks) {
  struct Case {
    const char* name;
    strings done;
    strings menu;
  };
  // With all three tasks done, rows a, b and d are replaced in place by their "r" versions, while
  // c, e and the exit stay as they are. The exit row has the walrus's key, not one of Foxy's.
  const std::vector<Case> cases = {
      {"nothing done",
       {},
       {"foxy_cript_a_1", "foxy_cript_b_1", "foxy_cript_c_1", "foxy_cript_d_1", "foxy_cript_e_1",
        "wal_cript_exit_1"}},
      {"everything done",
       {"walawake", "mangfixedleg", "chestgrave"},
       {"foxy_cript_ar_1", "foxy_cript_br_1", "foxy_cript_c_1", "foxy_cript_dr_1", "foxy_cript_e_1",
        "wal_cript_exit_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.done);
    place<game::foxy_cript_dialogtree>("foxy");
    EXPECT_EQ(talk(), series("foxy_cript_intro_", 1, 2));
    EXPECT_EQ(offered(), c.menu);
  }
  fresh({});
  place<game::foxy_cript_dialogtree>("foxy");
  talk();
  EXPECT_EQ(choose("foxy_cript_b_1"),
            (strings{"foxy_cript_b_1", "foxy_cript_b_2_1", "foxy_cript_b_2_2", "foxy_cript_b_2_3",
                     "foxy_cript_b_2_4", "foxy_cript_b_2_5"}));
  root::add_event("cid_give_pliz");
  root::add_event("cid_give_salt");
  // The same row is asked twice in one talk, so the list must be built when chosen and not when
  // the tree starts. Two ingredients given take three lines away: of 2_1 to 2_5 only 2_1 and 2_3
  // remain.
  EXPECT_EQ(choose("foxy_cript_b_1"),
            (strings{"foxy_cript_b_1", "foxy_cript_b_2_1", "foxy_cript_b_2_3"}));
  root::add_event("mangfixedleg");
  // Any row that stays would do here. It is chosen only to have the menu built again after the leg
  // is mended.
  choose("foxy_cript_c_1");
  EXPECT_TRUE(offers("foxy_cript_br_1"));
  EXPECT_FALSE(offers("foxy_cript_b_1"));
}

TEST_F(CastleCryptTrees, TheMongooseTalksByHisLegAndTheWalrusOfTheCafe) {
  struct Case {
    const char* name;
    strings done;
    strings menu;
  };
  const std::vector<Case> cases = {
      {"leg broken",
       {},
       {"mong_cript_a_1", "mong_cript_b_1", "mong_cript_c_1", "mong_cript_exit_1"}},
      {"leg mended",
       {"mangfixedleg"},
       {"mong_cript_f_a_1", "mong_cript_f_b_1", "mong_cript_f_c_1", "mong_cript_f_exit_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fresh(c.done);
    place<game::mangoose_cript_dialogtree>("moongose");
    EXPECT_EQ(talk(), series("mong_cript_intro_", 1, 2));
    EXPECT_EQ(offered(), c.menu);
    // The exit is the last row in both versions of the menu, so one line ends either talk, though
    // the two exit keys differ.
    choose(c.menu.back());
    EXPECT_FALSE(talking());
  }
  fresh({"walawake"});
  place<game::walrus_cript_dialogtree>("walrus");
  EXPECT_EQ(talk(), series("wal_cript_intro_", 1, 2));
  EXPECT_EQ(offered(),
            (strings{"wal_cript_a_1", "wal_cript_b_1", "wal_cript_c_1", "wal_cript_exit_1"}));
  // The middle line comes from another stem, so series() cannot build this list.
  EXPECT_EQ(choose("wal_cript_c_1"),
            (strings{"wal_cript_c_1", "cafe_muerte_desc_2", "wal_cript_c_2"}));
}

}  // namespace
}  // namespace trees
