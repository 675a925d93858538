// The bathroom of the shipped castle by taps: the glued cabinet that the glue
// solvent opens (a chapter I item, given here), and the bathtub whose oil turns
// the rusty chain into the oiled one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.h"
#include "scene_objects/castle/cabinet_bath_bh.h"
#include "support/castle_kit.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class Bath : public testkit::CastleTest {
 protected:
  game::cabinet_bath_bh* cabinet() {
    return hotspot<game::cabinet_bath_bh>("hotspots/bath_castle_cabinet");
  }
  // The alpha of the glue sprite tells how far it has faded: 1 while the cabinet is glued, 0 once
  // the glue is gone.
  float glue_alpha() {
    return object("hotspots/bath_castle_cabinet/glue")
        ->get_component<platform::SpriteRenderer>()
        ->color()
        .a;
  }
  // Shared by the opening itself, later looks and the reload, which must all speak the same three
  // lines.
  const std::vector<std::string> open_look = {"bath_castle_cabinet_open_exam_1",
                                              "bath_castle_cabinet_open_exam_2",
                                              "bath_castle_cabinet_open_exam_3"};
};

TEST_F(Bath, TheSolventFizzesTheGlueAwayAndALookOpensTheCabinet) {
  enter("cid_bath", {"cid_intro"}, {"glue_solvent"});
  ASSERT_TRUE(act("hotspots/bath_castle_cabinet", "grab"));
  EXPECT_THAT(voiced, ElementsAre("bath_castle_cabinet_nograb")) << "glued shut";

  voiced.clear();
  ASSERT_TRUE(use_item("glue_solvent", "hotspots/bath_castle_cabinet"));
  // Waits just for the event instead of settling, because the time taken next is the start of the
  // delay measured below. Settling would let the line pass first.
  ASSERT_TRUE(until([&] { return has_event("cbnogluebath"); }, 2000));
  const double fizzed = run().time_exact();
  EXPECT_EQ(held("glue_solvent"), 0);
  // The look command is renamed while the cabinet is unglued but shut, and goes back to "lookat"
  // once it has been opened.
  EXPECT_EQ(cabinet()->text_command_display_lookat, "search");
  EXPECT_TRUE(object("hotspots/bath_castle_cabinet/bubbles")->active_self());
  EXPECT_TRUE(object("hotspots/bath_castle_cabinet/smoke")->active_self());
  ASSERT_TRUE(until_line());
  // The line comes 2.2 s after the end of the use animation.
  EXPECT_GT(run().time_exact() - fizzed, 2.2);
  EXPECT_EQ(current_line(), "bath_castle_cabinet_item");
  settle();
  EXPECT_EQ(glue_alpha(), 0) << "faded out after its wait";
  // Losing the glue and being opened are separate events; the solvent brings about only the first.
  EXPECT_FALSE(has_event("cabopenbath"));

  // Searching it opens it: the player uses it by himself.
  voiced.clear();
  // A look is enough here: it sets the open event, voices the open lines and brings out the door
  // and the two items.
  ASSERT_TRUE(act("hotspots/bath_castle_cabinet", "look"));
  EXPECT_TRUE(has_event("cabopenbath"));
  EXPECT_THAT(voiced, ElementsAreArray(open_look));
  EXPECT_TRUE(object("hotspots/bath_castle_cabinet/door")->active_self());
  EXPECT_TRUE(object("hotspots/sleep_blist")->active_self());
  EXPECT_TRUE(object("hotspots/bath_castle_toilete_paper")->active_self());
  EXPECT_EQ(cabinet()->text_command_display_lookat, "lookat");

  voiced.clear();
  ASSERT_TRUE(act("hotspots/bath_castle_cabinet", "look"));
  ASSERT_TRUE(act("hotspots/bath_castle_cabinet", "grab"));
  // The look adds three lines and the grab one, so four are expected, in that order.
  std::vector<std::string> expected = open_look;
  expected.push_back("bath_castle_cabinet_nograb_alt");
  EXPECT_THAT(voiced, ElementsAreArray(expected));

  ASSERT_TRUE(act("hotspots/sleep_blist", "grab"));
  ASSERT_TRUE(act("hotspots/bath_castle_toilete_paper", "grab"));
  EXPECT_EQ(held("sleep_blist_inv"), 1);
  EXPECT_EQ(held("toilet_paper"), 1);
}

// Enters the room with the events of each stage already set and checks that the cabinet's state is
// rebuilt from them alone.
TEST_F(Bath, AReloadKeepsTheCabinetAsItWasLeft) {
  struct Case {
    const char* name;
    std::vector<std::string> events;
    bool unglued, open;
  };
  const std::vector<Case> cases = {
      {"glued", {}, false, false},
      {"unglued", {"cbnogluebath"}, true, false},
      {"open", {"cbnogluebath", "cabopenbath"}, true, true},
      {"open and emptied",
       {"cbnogluebath", "cabopenbath", "sleep_blist_inv", "toilet_paper"},
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter("cid_bath", c.events);
    EXPECT_EQ(glue_alpha(), c.unglued ? 0 : 1);
    // True for the second case only: a glued cabinet cannot be used yet, and an open one no longer
    // needs it.
    EXPECT_EQ(cabinet()->can_be_use, c.unglued && !c.open);
    EXPECT_EQ(cabinet()->look_dialog,
              c.open ? open_look : std::vector<std::string>{"bath_castle_cabinet_exam"});
    // Only the last case lists four events, the extra two being the items taken. Adding an event
    // to another case would upset this test.
    const bool emptied = c.events.size() == 4;
    EXPECT_EQ(object("hotspots/sleep_blist")->active_self(), c.open && !emptied);
    EXPECT_EQ(object("hotspots/bath_castle_toilete_paper")->active_self(), c.open && !emptied);
  }
}

// The tub answers by item. The glass gets the refusal line and stays in hand, while the rusty
// chain is swapped for the oiled one.
TEST_F(Bath, TheBathOilSmoothsTheRustyChain) {
  enter("cid_bath", {"cid_intro"}, {"rusty_chain", "empty_glass"});
  ASSERT_TRUE(use_item("empty_glass", "hotspots/bath_castle_bathtub"));
  settle();
  EXPECT_THAT(voiced, ElementsAre("bath_castle_bathtub_nograb"));
  // Drops the refusal of the glass so that the next check sees only the chain's line.
  voiced.clear();
  ASSERT_TRUE(use_item("rusty_chain", "hotspots/bath_castle_bathtub"));
  settle();
  EXPECT_EQ(held("oiled_chain"), 1);
  EXPECT_EQ(held("rusty_chain"), 0);
  EXPECT_EQ(held("empty_glass"), 1);
  EXPECT_THAT(voiced, ElementsAre("item_inv_event_aceita_cadena_bici"));
  EXPECT_TRUE(object("hotspots/bath_castle_bathtub")->active_self()) << "the tub stays";
}

}  // namespace
