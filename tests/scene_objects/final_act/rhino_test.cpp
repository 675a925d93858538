// The rhino guard at the gate, by taps on the shipped gate: he stands there only
// once the final act has begun, a bare picture is handed over and nothing more
// (even when the hand-over's clip events come early), the love letter plays
// the whole scene and the player walks in through the gate, and after that the
// gate is a door and the metal horse lies there.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/characters/Game_Character.h"
#include "engine/interaction/Inventory_bh.h"
#include "engine/math/calculation.h"
#include "platform/animation/animator.h"
#include "support/shipped_scene.h"
#include "support/tap_driver.h"

namespace {

using ::testing::ElementsAreArray;

class Rhino : public testkit::ShippedSceneTest {
 protected:
  void at_gate(std::vector<std::string> items, std::vector<std::string> events = {}) {
    events.push_back("final_act_started");
    enter_scene({"evilcastle", "step_final_act", events, items});
  }
  game::Idirectable* director() { return g().current_cutscene_director.get(); }
};

TEST_F(Rhino, AChapterThreeSaveWithTheLoveLetterCannotPassTheGate) {
  // The underworld chapter's end: the letter made, but the final act not begun.
  enter_scene({"evilcastle", "none", {"act3", "cid_enters_underworld"}, {"rino_love_letter"}});
  EXPECT_FALSE(object("final_act_gate/rino")->active_self()) << "no rhino yet";
  EXPECT_FALSE(object("final_act_gate/castle_gate")->active_self()) << "the gate is no door";
  EXPECT_NE(testkit::tap_fault(run(), *object("final_act_gate/rino")), "");
  ASSERT_TRUE(verb("vigo_entrance_door", "grab"));
  settle();
  EXPECT_EQ(voiced, std::vector<std::string>{"vigo_entrance_door_nograb"});
  ASSERT_TRUE(use_item("rino_love_letter", "vigo_entrance_door"));
  settle();
  frames(120);
  EXPECT_EQ(scene(), "evilcastle");
  EXPECT_EQ(held("rino_love_letter"), 1);
  EXPECT_FALSE(has_event("rinobrokenstaff"));
}

TEST_F(Rhino, APictureIsHandedOverForGoodAndStartsNothingEvenWithBothClipEventsEarly) {
  at_gate({"rino_pic", "letter"});
  ASSERT_TRUE(use_item("rino_pic", "final_act_gate/rino"));
  ASSERT_TRUE(until([&] { return held("rino_pic") == 0; }, 3000));
  EXPECT_THAT(voiced, ElementsAreArray({"rino_picture_1", "rino_picture_2", "rino_picture_3",
                                        "rino_picture_4", "rino_picture_5"}));
  // The hand-over's use animation, with its action point and its end both at 0.3 s.
  seconds(0.3f);
  player()->complete_use_animation();
  player()->end_use_animation();
  seconds(0.25f);
  EXPECT_EQ(director(), nullptr);
  EXPECT_FALSE(game::root::Input_blocked());
  EXPECT_FALSE(inventory()->has_item_selected());
  settle();
  frames(120);
  EXPECT_FALSE(has_event("rinobrokenstaff"));
  EXPECT_EQ(held("letter"), 1);
  EXPECT_EQ(scene(), "evilcastle");
  EXPECT_THAT(voiced, ::testing::SizeIs(5)) << "no scene of the letter";
}

TEST_F(Rhino, TheLoveLetterPlaysTheWholeSceneAndThePlayerWalksInThroughTheGate) {
  at_gate({"rino_love_letter"});
  platform::Animator* body = object("final_act_gate/rino")->get_component<platform::Animator>();
  ASSERT_TRUE(use_item("rino_love_letter", "final_act_gate/rino"));
  ASSERT_TRUE(until([&] { return current_line() == "rino_picture_1"; }, 600));
  EXPECT_TRUE(has_event("rinobrokenstaff")) << "recorded as the scene starts";
  EXPECT_TRUE(body->get_bool("letter")) << "he reads it";
  ASSERT_TRUE(until([&] { return current_line() == "rino_lovelett_3"; }, 3000));
  // The imp's line turns the player to where the rhino is going.
  const platform::Vec3 mark = object("final_act_gate/step_rino")->position();
  frames(2);
  EXPECT_FLOAT_EQ(player()->direction_angle, game::calculation::calc_angle_between_2_points(
                                                 player()->object().position(), mark));
  ASSERT_TRUE(until_scene("tresure_room", 60000));
  std::vector<std::string> expected{"rino_picture_1"};
  for (int i = 1; i <= 26; ++i) expected.push_back("rino_lovelett_" + std::to_string(i));
  expected.push_back("tresureroom_intro");
  EXPECT_THAT(voiced, ElementsAreArray(expected));
  EXPECT_EQ(held("rino_love_letter"), 0);
  const platform::Vec3 at = player()->object().position();
  const platform::Vec3 arrival = object("step_from_gate")->position();
  EXPECT_NEAR(at.x, arrival.x, 0.01f);
  EXPECT_NEAR(at.y, arrival.y, 0.01f);
}

TEST_F(Rhino, AnswersTheGluedPictureTheHorseAndOtherItemsWithTheirOwnLines) {
  struct Case {
    const char* item;
    const char* line;
  };
  for (const Case c :
       {Case{"glue_rino_pic", "rino_glupicture_1"}, Case{"metal_horse", "guards_item_metalhorse"},
        Case{"screwdriver", "screwdriver_generic_no_1"}}) {
    at_gate({c.item}, {"rinobrokenstaff"});
    ASSERT_TRUE(use_item(c.item, "final_act_gate/rino"));
    settle();
    EXPECT_EQ(voiced, std::vector<std::string>{c.line}) << c.item;
    EXPECT_EQ(held(c.item), 1) << c.item;
    EXPECT_EQ(director(), nullptr);
  }
}

TEST_F(Rhino, OnceTheStaffIsBrokenTheGateIsADoorAndTheMetalHorseLiesThere) {
  at_gate({}, {"rinobrokenstaff"});
  platform::Object* horse = object("final_act_gate/metal_horse");
  EXPECT_TRUE(horse->active_self());
  EXPECT_FALSE(horse->get_component<platform::Animator>()->enabled()) << "already fallen";
  EXPECT_TRUE(object("final_act_gate/piece_staff")->active_self());
  EXPECT_FALSE(object("vigo_entrance_door")->active_self()) << "the closed gate gives way";
  ASSERT_TRUE(verb("final_act_gate/metal_horse", "grab"));
  settle();
  EXPECT_EQ(held("metal_horse"), 1);
  ASSERT_TRUE(tap("final_act_gate/castle_gate"));
  ASSERT_TRUE(until_scene("tresure_room"));
}

}  // namespace
