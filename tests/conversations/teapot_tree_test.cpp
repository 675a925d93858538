// Dan as a teapot in the shipped castle front, talked to by taps: his opening,
// the trapdoor question that leads to the basement ones, the key he hands over
// in a beat of his own, the key question offered at once and on every later
// visit, and the goodbye. The opening shares its title with the first choice,
// so that choice is gone once the scene is entered again.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/dialogue/Dialog.h"
#include "engine/dialogue/DialogItem.h"
#include "engine/dialogue/Dialog_tree.h"
#include "engine/lines/floating_text_manager.h"
#include "engine/saves/saveload_bh.h"
#include "support/castle_kit.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Not;
using Strings = std::vector<std::string>;

const std::string q = "front_castle_dan_teapot_diag1_pregunta_";

class Teapot : public testkit::CastleTest {
 protected:
  void talk() {
    ASSERT_TRUE(verb("characters/dan_teapot", "talk"));
    ASSERT_TRUE(until([&] { return panel()->object().active_self(); }, 4000));
  }
  // The title keys of the choices shown, top to bottom.
  Strings shown() {
    Strings keys;
    game::Dialog_tree* tree = g().current_dialog_tree.get();
    if (!tree || !panel()->object().active_self()) return keys;
    for (auto it = panel()->itemsObject.rbegin(); it != panel()->itemsObject.rend(); ++it)
      if (*it)
        keys.push_back(tree->current_items.at(static_cast<std::size_t>((*it)->itemIndex))->title);
    return keys;
  }
  // Taps the choice, then frames until the next choices show or the talk ends.
  void choose(const std::string& title) {
    game::Dialog_tree* tree = g().current_dialog_tree.get();
    ASSERT_TRUE(tree);
    bool tapped = false;
    for (auto& line : panel()->itemsObject)
      if (line &&
          tree->current_items.at(static_cast<std::size_t>(line->itemIndex))->title == title) {
        ASSERT_TRUE(tap(line->object()));
        tapped = true;
        break;
      }
    ASSERT_TRUE(tapped) << title << " is not offered";
    frames(2);
    until(
        [&] {
          note();
          return panel()->object().active_self() || !g().current_dialog_tree;
        },
        8000);
  }
  // Who says each line voiced from now on: "P" the player, "S" Dan.
  Strings said;
  void listen() {
    said.clear();
    heard_ = voiced.size();
  }
  void note() {
    game::floating_text_manager* lines = g().text_manager.get();
    for (; heard_ < voiced.size(); ++heard_) {
      auto* by = lines && !lines->conversation.empty()
                     ? dynamic_cast<platform::Component*>(lines->conversation.front().actor.get())
                     : nullptr;
      said.push_back(std::string(by && by->object().name() == "cid" ? "P " : "S ") +
                     voiced[heard_]);
    }
  }
  std::size_t heard_ = 0;
};

TEST_F(Teapot, TheTrapdoorQuestionsEndWithTheBasementKey) {
  enter("cid_castle_front_blocked", {"cid_intro"});
  listen();
  talk();
  EXPECT_THAT(voiced, ElementsAre("front_castle_dan_teapot_diag1_intro_a",
                                  "front_castle_dan_teapot_diag1_intro_b",
                                  "front_castle_dan_teapot_diag1_intro_c",
                                  "front_castle_dan_teapot_diag1_intro_d"));
  EXPECT_THAT(shown(), ElementsAre(q + "1", q + "2", q + "3", q + "4", q + "5", q + "6"));
  EXPECT_TRUE(has_event(q + "1")) << "the opening's title, recorded as it played";

  choose(q + "5");
  EXPECT_TRUE(has_event("trapdoor_lever_first_use"));
  EXPECT_THAT(shown(), ElementsAre(q + "5_1", q + "5_2"));
  choose(q + "5_1");
  EXPECT_THAT(shown(), ElementsAre(q + "5_2")) << "still at the basement questions";

  listen();
  const double before = run().time_exact();
  choose(q + "5_2");
  EXPECT_EQ(held("basement_key"), 1) << "from the clip of Dan's beat";
  EXPECT_GE(run().time_exact() - before, 5 * 5 + 5.0) << "five lines and the five-second beat";
  EXPECT_THAT(shown(), ElementsAre(q + "1", q + "2", q + "3", q + "4", q + "5_3", q + "6"))
      << "the key question at once; the opening's twin still offered in this visit";

  choose(q + "6");
  EXPECT_FALSE(g().current_dialog_tree);
  settle();
  EXPECT_FALSE(game::root::Input_blocked());
}

TEST_F(Teapot, ALaterVisitOffersTheKeyQuestionAndNoLongerTheFirstGreeting) {
  enter("cid_castle_front_blocked",
        {"cid_intro", q + "1", q + "5", q + "5_2", "trapdoor_lever_first_use"});
  listen();
  talk();
  EXPECT_TRUE(voiced.empty()) << "the opening is played once";
  EXPECT_THAT(shown(), ElementsAre(q + "2", q + "3", q + "4", q + "5_3", q + "6"));
  choose(q + "6");
  EXPECT_FALSE(g().current_dialog_tree);
}

TEST_F(Teapot, EachLineHasItsSpeakerAndTheBeatsCountTowardsTheirAchievement) {
  enter("cid_castle_front_blocked", {"cid_intro"});
  talk();
  listen();
  choose(q + "1");
  EXPECT_THAT(said, ElementsAre("P front_castle_dan_teapot_diag1_respuesta_1_a",
                                "S front_castle_dan_teapot_diag1_respuesta_1_b", "S none"));
  frames(60);  // the beat's clip plays on
  EXPECT_TRUE(game::root::IsVariable("TalkAboutEverything01"));
  EXPECT_FALSE(game::root::IsVariable("TalkAboutEverything02"));
}

}  // namespace
