// The talking door in the shipped Dan's house, played by taps: its introduction,
// the button pad (a pressed button answers after the player's grab), the serial
// code with the door's colour, the terminal code, the hang-up button, and the
// password's end that fades the door and leads to the next title card. The
// codes are the ones the English lines give.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "conversations/dan_house/door_dialogtree.h"
#include "engine/characters/NodeGrid.h"
#include "platform/animation/animator.h"
#include "platform/render/sprite_renderer.h"
#include "support/chapter3_scene.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using strings = std::vector<std::string>;

// The English text (the language of a fresh run).
std::string english(const std::string& key) {
  return game::root::get_localized_text(key);
}

// The digits 1 to 4 a line says as words, in order.
std::string digits_said(const std::string& text) {
  // The lowercased text is compared with the four words at every position, so digits come out in
  // the order they are spoken. "Two. Three, one, four, two." gives "23142". Word borders are not
  // checked: a word with "one" inside it, such as "phone", would add a 1.
  const std::pair<const char*, char> words[] = {
      {"one", '1'}, {"two", '2'}, {"three", '3'}, {"four", '4'}};
  std::string lower;
  // The cast to unsigned char matters because std::tolower is undefined for negative values, which
  // the bytes of non-ASCII letters can be where char is signed.
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string out;
  for (std::size_t i = 0; i < lower.size(); ++i)
    for (const auto& [word, digit] : words)
      if (lower.compare(i, std::string(word).size(), word) == 0) out += digit;
  return out;
}

class DoorTree : public testkit::Chapter3SceneTest {
 protected:
  // Dan's house, the door's introduction heard unless `first_call`.
  void enter(bool first_call = false) {
    // The introduction leaves the event "dh_door_intro_1" behind. Recording it on the way in makes
    // the door open its menu at the first talk, so a test that needs the introduction itself has
    // to pass true.
    std::vector<std::string> events = {"cid_enter_dan_house"};
    if (!first_call) events.push_back("dh_door_intro_1");
    enter_scene("dan_house", events);
    door = object("portal_door")->get_component<game::door_dialogtree>();
    ASSERT_TRUE(door);
  }
  // Talks to the door and waits for its first menu.
  void call() {
    ASSERT_TRUE(verb_on("portal_door", "talk"));
    ASSERT_TRUE(choices_shown());
  }
  // Turns each digit into its button's key: "31" presses dh_door_2b1xc3_1, then dh_door_2b1xc1_1.
  // The serial code and the terminal code share these buttons, so what the digits mean depends on
  // the menu path taken before.
  void keys(const std::string& code) {
    for (char d : code) ASSERT_TRUE(choose(std::string("dh_door_2b1xc") + d + "_1"));
  }
  // From the first menu to the serial code's digits, with a colour.
  void to_serial_digits(const std::string& colour) {
    // These four choices lead down to the menu of colours. They work only while
    // "terminal_number_reset" is not recorded, since after the reset dh_door_2b1_1 repeats the
    // terminal number and goes back to the first menu.
    for (const char* k : {"dh_door_2_1", "dh_door_2b_1", "dh_door_2b1_1", "dh_door_2b1a_1"})
      ASSERT_TRUE(choose(k));
    ASSERT_TRUE(choose("dh_door_2b1_" + colour + "_1"));
    // Opens the digit pad, which also empties the door's stored digits. The helper ends here
    // without pressing a digit.
    ASSERT_TRUE(choose("dh_door_2b1xc_1"));
  }
  // Null until enter() has loaded the scene. It points at a component of Dan's house, so it must
  // not be used once another scene has replaced it.
  game::door_dialogtree* door = nullptr;
};

TEST_F(DoorTree, TheFirstTalkIsTheIntroductionAndLaterOnesOpenTheMenu) {
  enter(true);
  ASSERT_TRUE(verb_on("portal_door", "talk"));
  ASSERT_TRUE(idle());
  strings intro;
  // The introduction is one run of 17 numbered lines with no menu, which is why the test waits for
  // idle() above and not for choices.
  for (int i = 1; i <= 17; ++i) intro.push_back("dh_door_intro_" + std::to_string(i));
  EXPECT_EQ(voiced, intro);
  EXPECT_TRUE(event("dh_door_intro_1"));
  // Emptied so that the exact match below sees only the lines of the second talk.
  voiced.clear();
  call();
  EXPECT_THAT(voiced, ElementsAre("dh_door_introb_1", "dh_door_introb_2", "dh_door_introb_3"));
  EXPECT_THAT(shown_choices(), ElementsAre("dh_door_1_1", "dh_door_2_1", "dh_door_2a3d_1"));
  ASSERT_TRUE(choose("dh_door_2a3d_1"));  // the hang-up button, offered at every level
  ASSERT_TRUE(idle());
  // Hanging up must also let go of the current dialogue tree, beyond closing the menu.
  EXPECT_FALSE(g().current_dialog_tree);
}

TEST_F(DoorTree, APressedButtonAnswersHalfASecondAfterTheGrab) {
  enter();
  call();
  ASSERT_TRUE(choose("dh_door_2_1"));
  ASSERT_TRUE(until_line());
  EXPECT_EQ(current_line(), "dh_door_2_1") << "an answer, not a button: at once";
  ASSERT_TRUE(choices_shown());
  // The clock and the line count are both read before the press, so the measured half second runs
  // from the press to the first new voiced line.
  const float pressed = run().time();
  const std::size_t before = voiced.size();
  ASSERT_TRUE(choose("dh_door_2a_1"));
  // The grab is checked straight after the choice, before any wait: it has to start with the
  // press, while the line comes later.
  EXPECT_EQ(player()->last_animation, "grab");
  ASSERT_TRUE(until([&] { return voiced.size() > before; }, 200));
  EXPECT_EQ(voiced.back(), "dh_door_2a_1");
  EXPECT_NEAR(run().time() - pressed, 0.5f, 0.1f);
}

TEST_F(DoorTree, TheSerialCodeCountsOnlyWithTheGreyColour) {
  enter();
  struct Case {
    const char* name;
    std::string colour;
    std::string code;
    bool reset;
  };
  // Only the first row has both parts right. The second changes just the colour, the third enters
  // the terminal's number in place of the serial one, and the last has both wrong.
  const std::vector<Case> cases = {
      {"grey, the serial number", "grey", "3142", true},
      {"red, the serial number", "red", "3142", false},
      {"grey, the terminal number", "grey", "2413", false},
      {"black, other digits", "black", "1111", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first row records this event. If it stayed, dh_door_2b1_1 would repeat the terminal
    // number in the next rounds and the colour menu would never be reached.
    game::root::remove_event("terminal_number_reset");
    call();
    to_serial_digits(c.colour);
    ASSERT_TRUE(choices_shown());
    // Counted once the pad is open, so said[0] to said[3] are the lines of the four digits and the
    // verdict starts at said[4].
    const std::size_t before = voiced.size();
    keys(c.code);
    ASSERT_TRUE(choices_shown());
    ASSERT_TRUE(quiet());
    const strings said = voiced_since(before);
    // Guards the index 3 and the begin() + 4 below, which need at least four lines.
    ASSERT_GE(said.size(), 4u);
    // The fourth press triggers the check, yet its own line still comes before the verdict. For
    // 3142 that is dh_door_2b1xc2_1.
    EXPECT_EQ(said[3], std::string("dh_door_2b1xc") + c.code[3] + "_1") << "its own line first";
    EXPECT_EQ(event("terminal_number_reset"), c.reset);
    if (c.reset) {
      // After the success lines the talk returns to the first menu, with the second and third
      // greeting lines but without dh_door_introb_1.
      EXPECT_EQ(
          strings(said.begin() + 4, said.end()),
          (strings{"dh_door_2b1xc_ok_2", "dh_door_2b1xc_ok_3", "dh_door_2b1xc_ok_4",
                   "dh_door_2b1xc_ok_5", "dh_door_2c_1", "dh_door_introb_2", "dh_door_introb_3"}));
      EXPECT_THAT(shown_choices(), ElementsAre("dh_door_1_1", "dh_door_2_1", "dh_door_2a3d_1"));
    } else {
      // A wrong code costs one line and goes back to the menu above the pad, not to the first
      // menu, so the digits can be tried again without choosing a colour.
      EXPECT_EQ(strings(said.begin() + 4, said.end()), strings{"dh_door_2b1xc_wrong_2"});
      EXPECT_THAT(shown_choices(), ElementsAre("dh_door_2b1xa_1", "dh_door_2b1xb_1",
                                               "dh_door_2b1xc_1", "dh_door_2a3d_1"));
      // The digits again: only their own lines, nothing piled up from before.
      ASSERT_TRUE(choose("dh_door_2b1xc_1"));
      ASSERT_TRUE(choices_shown());
      const std::size_t again = voiced.size();
      ASSERT_TRUE(choose("dh_door_2b1xc1_1"));
      ASSERT_TRUE(choices_shown());
      EXPECT_THAT(voiced_since(again), ElementsAre("dh_door_2b1xc1_1"));
    }
    // Each round ends the talk, because call() in the next one starts by talking to the door
    // again.
    ASSERT_TRUE(choose("dh_door_2a3d_1"));
    ASSERT_TRUE(idle());
  }
}

TEST_F(DoorTree, AfterTheResetTheTerminalNumberIsRepeatedInstead) {
  enter();
  // Set by hand in place of entering the code, so this test does not depend on the digit pad.
  game::root::add_event("terminal_number_reset");
  call();
  ASSERT_TRUE(choose("dh_door_2_1"));
  ASSERT_TRUE(choose("dh_door_2b_1"));
  ASSERT_TRUE(choices_shown());
  // The menu itself is the same after the reset; only the answer to dh_door_2b1_1 changes.
  EXPECT_THAT(shown_choices(),
              ElementsAre("dh_door_2b1_1", "dh_door_2b2_1", "dh_door_2b3_1", "dh_door_2a3d_1"));
  const std::size_t before = voiced.size();
  ASSERT_TRUE(choose("dh_door_2b1_1"));
  ASSERT_TRUE(choices_shown());
  ASSERT_TRUE(quiet());
  // The seventh line of the repeat is borrowed from another conversation, so the numbered keys
  // jump from 6 to 8.
  EXPECT_THAT(
      voiced_since(before),
      ElementsAre("dh_door_2b1_1", "portaldoor_repeat_central_number_1",
                  "portaldoor_repeat_central_number_2", "portaldoor_repeat_central_number_3",
                  "portaldoor_repeat_central_number_4", "portaldoor_repeat_central_number_5",
                  "portaldoor_repeat_central_number_6",
                  "front_castle_dan_teapot_diag1_respuesta_5_2_c",
                  "portaldoor_repeat_central_number_8"));
  EXPECT_THAT(shown_choices(), ElementsAre("dh_door_1_1", "dh_door_2_1", "dh_door_2a3d_1"));
}

TEST_F(DoorTree, TheTerminalCodeLeadsToTheSecurityQuestion) {
  enter();
  struct Case {
    const char* name;
    std::string code;
    strings after;
    strings menu;
  };
  // The codes are the reverse of the serial test: 2413 is right here, and the serial number 3142
  // is wrong.
  const std::vector<Case> cases = {
      {"right",
       "2413",
       {"dh_door_2c1c1_2", "dh_door_2c1c1_3"},
       {"dh_door_2c1c1a_1", "dh_door_2c1c1b_1", "dh_door_2c1c1c_1", "dh_door_2c1c1d_1",
        "dh_door_2a3d_1"}},
      {"wrong",
       "3142",
       {"dh_door_2c1_wrong_1", "dh_door_2c1_wrong_2"},
       {"dh_door_2c1_1", "dh_door_2c2_1", "dh_door_2a3d_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both events are recorded before the call, and the four answers to the security question are
    // checked with them in place.
    game::root::add_event("delamorte");
    game::root::add_event("sabado");
    call();
    // The way to the terminal pad goes through dh_door_2a3_1 and has no colour step, unlike
    // to_serial_digits().
    for (const char* k : {"dh_door_2_1", "dh_door_2a3_1", "dh_door_2c1_1", "dh_door_2c1c_1"})
      ASSERT_TRUE(choose(k));
    ASSERT_TRUE(choices_shown());
    const std::size_t before = voiced.size();
    keys(c.code);
    ASSERT_TRUE(choices_shown());
    ASSERT_TRUE(quiet());
    const strings said = voiced_since(before);
    ASSERT_GE(said.size(), 4u);
    // The first four lines belong to the digits themselves and are skipped. A wrong code leads
    // back to the terminal menu, a right one on to the question.
    EXPECT_EQ(strings(said.begin() + 4, said.end()), c.after);
    EXPECT_EQ(shown_choices(), c.menu);
    ASSERT_TRUE(choose("dh_door_2a3d_1"));
    ASSERT_TRUE(idle());
  }
}

TEST_F(DoorTree, HangingUpMidCodeStartsTheNextCodeAfresh) {
  enter();
  call();
  to_serial_digits("grey");
  keys("31");
  ASSERT_TRUE(choose("dh_door_2a3d_1"));
  ASSERT_TRUE(idle());
  // Hanging up does not clear the digits. That happens on opening the pad, so code that reads
  // numbers between two calls still sees the old ones.
  EXPECT_EQ(door->numbers, "31") << "kept until the next way in";
  call();
  to_serial_digits("grey");
  // Read before the first new key, to show that opening the pad does the clearing. Otherwise the
  // leftover "31" would stand ahead of "3142" and the code would not match.
  EXPECT_EQ(door->numbers, "");
  keys("3142");
  ASSERT_TRUE(choices_shown());
  EXPECT_TRUE(event("terminal_number_reset"));
}

TEST_F(DoorTree, ThePasswordFadesTheDoorAndLeadsToTheNextCard) {
  enter();
  // This path is played with the password known and the glass in hand; the last check shows that
  // the ending takes the glass away.
  game::root::add_event("cid_know_pass");
  give("glas_fernet");
  call();
  ASSERT_TRUE(choose("dh_door_1_1"));
  ASSERT_TRUE(choose("dh_door_passc_1"));
  // The door component itself becomes the cutscene director. By then the act event is recorded and
  // input is blocked, so the player cannot interrupt the ending.
  ASSERT_TRUE(until([&] { return g().current_cutscene_director.get() == door; }, 3000));
  EXPECT_TRUE(event("act3"));
  EXPECT_TRUE(game::root::Input_blocked());
  EXPECT_TRUE(object("portal_door/fader")->active_self()) << "the door starts to fade";
  // The player's path finder is switched to the grid of the doorway for the walk through. This and
  // the fader are checked before the wait below, while Dan's house is still the active scene.
  EXPECT_EQ(player()->PathFinder.get(), object("door_way")->get_component<game::NodeGrid>());
  ASSERT_TRUE(until([&] { return run().scenes().active_scene_name() == "part6_title"; }, 8000));
  // Other lines of the conversation are voiced too, so only the presence of these is required, not
  // their order.
  EXPECT_THAT(voiced,
              ::testing::IsSupersetOf({"dh_door_passc_2", "dh_door_passc_3", "dh_door_passc_4",
                                       "dh_door_passc_7", "dh_door_passc_end"}));
  EXPECT_EQ(held("glas_fernet"), 0);
}

// Works without DoorTree's helpers: one test reads only texts, the other enters the scene and
// looks at the door without talking to it.
class DoorScene : public testkit::Chapter3SceneTest {};

TEST_F(DoorScene, TheEnglishLinesGiveTheCodesAndCallItTheTerminalNumber) {
  // The scene's codes, as the door says them in English.
  // "Two. Three, one, four, two.", "...: two, four, one, three.", "...one, three. Two, four, one,
  // three."
  auto last4 = [](const std::string& d) { return d.size() < 4 ? d : d.substr(d.size() - 4); };
  // The line names another digit before the code, giving "23142", so only the last four count. The
  // line checked next has to hold exactly four digits.
  EXPECT_EQ(last4(digits_said(english("dh_door_2a1b_12"))), "3142");
  EXPECT_EQ(digits_said(english("dh_door_2b1xc_ok_4")), "2413");
  EXPECT_EQ(last4(digits_said(english("portaldoor_repeat_central_number_6"))), "2413");
  for (const char* key :
       {"dh_door_2b1_1", "dh_door_2b1_2", "dh_door_2b1xc_ok_3", "dh_door_2b1xc_ok_4",
        "portaldoor_repeat_central_number_1", "portaldoor_repeat_central_number_2",
        "portaldoor_repeat_central_number_4"}) {
    // The rule is about the spoken text, not the keys: several keys contain "central", but the
    // English must say "terminal number". The search is case-sensitive.
    EXPECT_NE(english(key).find("terminal number"), std::string::npos) << key;
    EXPECT_EQ(english(key).find("central"), std::string::npos) << key;
  }
}

TEST_F(DoorScene, HoldsTheCodesTheLinesGiveAndAGreyDoor) {
  enter_scene("dan_house", {"cid_enter_dan_house"});
  auto* door = object("portal_door")->get_component<game::door_dialogtree>();
  ASSERT_TRUE(door);
  // These are the values the door compares with, so they must equal the digits read from the
  // English lines in the test above.
  EXPECT_EQ(door->serial_number, "3142");
  EXPECT_EQ(door->terminal_number, "2413");
  const platform::Color c =
      object("portal_door")->get_component<platform::SpriteRenderer>()->color();
  // Equal channels mean no tint, and the limits rule out near black and near white. The player has
  // to name this colour for the serial code to count.
  EXPECT_TRUE(c.r == c.g && c.g == c.b && c.r > 0.2f && c.r < 0.8f) << "grey";
}

}  // namespace
