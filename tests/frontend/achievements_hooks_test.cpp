// The achievement hooks of the title cards, the end of the game, the trapdoor
// machine, the books, the hotspot-marker button and the teapot answers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "achievements_test_kit.h"
#include "engine/hooks/achievement_hooks.h"
#include "engine/interaction/btn_show_hotspots.h"
#include "engine/root/root.h"
#include "frontend/achievements/AchievementsEventlistener.h"
#include "platform/run.h"
#include "platform/services/preferences.h"
#include "support/test_names.h"

using L = game::AchievementsEventlistener;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

// Calls the achievement hooks and checks what they leave behind: the unlock requests made, the
// names reported as unlocked and the variables stored. A request and a report are separate, as a
// hook may ask for an unlock that is not reported. SetUp starts the store before any hook is
// called. Where the rating prompt matters, a root is made with a given rate_us_state before the
// hook runs, and the title-card test then lets seconds pass to see if a prompt appears.
struct Hooks : achievements_kit::StoreTest {
  void SetUp() override { started_store(); }
};

struct Card {
  const char* what;
  std::function<void()> hooks;
  // 0 lets a prompt follow a chapter card; with 1 or 2 the same hook places none.
  int state_before;
  std::vector<std::string> requests;  // unlock requests, in order
  std::vector<std::string> unlocked;  // of them, the ones reported
  int state_after;                    // right after the hooks
  int prompts;                        // placed within the next 13 s
};

class CardHooks : public Hooks, public ::testing::WithParamInterface<Card> {};

TEST_P(CardHooks, UnlockRequestsAndRatingPrompt) {
  const Card& c = GetParam();
  game::root& host = make_root(c.state_before);
  c.hooks();
  EXPECT_THAT(unlock_requests(), ElementsAreArray(c.requests));
  EXPECT_THAT(reported_names(), ElementsAreArray(c.unlocked));
  EXPECT_EQ(host.rate_us_state(), c.state_after);
  // 11.5 s and then 1.5 s put the two checks on either side of the 12 s delay, at 11.5 and 13.
  seconds(11.5f);
  EXPECT_EQ(prompts_built(), 0) << "never before 12 s";
  seconds(1.5f);
  EXPECT_EQ(prompts_built(), c.prompts);
}

// The requests for the prelude, chapters and interludes are made but not reported, so unlocked
// stays empty; Freedom is the one that is reported. State 0 alone does not bring a prompt: the
// first card, part4 and part6 place none.
INSTANTIATE_TEST_SUITE_P(
    Cases, CardHooks,
    ::testing::Values(Card{"first card", L::StartGame, 0, {}, {}, 0, 0},
                      Card{"part2", L::EndPrelude, 0, {"EndPrelude"}, {}, 0, 1},
                      Card{"part3", L::EndCh1, 0, {"EndCh1"}, {}, 0, 1},
                      Card{"part5", L::EndCh2, 0, {"EndCh2"}, {}, 0, 1},
                      Card{"part7", L::EndCh3, 0, {"EndCh3"}, {}, 0, 1},
                      Card{"part3 when rated", L::EndCh1, 1, {"EndCh1"}, {}, 1, 0},
                      Card{"part3 when declined", L::EndCh1, 2, {"EndCh1"}, {}, 2, 0},
                      Card{"part4",
                           [] {
                             L::EndInterludeBasement();
                             L::Freedom();
                           },
                           0,
                           {"EndInterludeBasement", "Freedom"},
                           {"Freedom"},
                           0,
                           0},
                      Card{"part6", L::EndInterludeDoor, 0, {"EndInterludeDoor"}, {}, 0, 0},
                      Card{"part3 twice asks twice",
                           [] {
                             // Two calls give two prompts: the second neither replaces nor cancels
                             // the first.
                             L::EndCh1();
                             L::EndCh1();
                           },
                           0,
                           {"EndCh1", "EndCh1"},
                           {},
                           0,
                           2}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

struct EndOfGame {
  int before;
  int after;
};

class EndGameHook : public Hooks, public ::testing::WithParamInterface<EndOfGame> {};

// States 0 and 2 become 3, while 1 and 3 stay as they are. The absent preference key shows that
// the new state was not stored.
TEST_P(EndGameHook, SetsTheRatingStateInMemoryOnly) {
  game::root& host = make_root(GetParam().before);
  L::EndGame();
  EXPECT_THAT(unlock_requests(), ElementsAre("EndGame"));
  EXPECT_EQ(host.rate_us_state(), GetParam().after);
  EXPECT_FALSE(run().prefs().has("rate_us_state"));
}

INSTANTIATE_TEST_SUITE_P(States, EndGameHook,
                         ::testing::Values(EndOfGame{0, 3}, EndOfGame{2, 3}, EndOfGame{1, 1},
                                           EndOfGame{3, 3}),
                         [](const auto& info) {
                           return testkit::test_name("state_" + std::to_string(info.param.before) +
                                                     "_becomes_" +
                                                     std::to_string(info.param.after));
                         });

TEST_F(Hooks, TheRepairedMachineUnlocksOnce) {
  // Two ways to the same unlock; the second call must add neither a request nor a report.
  game::achievement_hooks::call_start_mechanism();
  L::StartMechanism();
  EXPECT_THAT(reported_names(), ElementsAre("StartMechanism"));
  EXPECT_THAT(unlock_requests(), ElementsAre("StartMechanism"));
}

TEST_F(Hooks, TheMarkerButtonAsksTheSavedGameNotTheStore) {
  L::Weak();
  L::Weak();
  EXPECT_THAT(unlock_requests(), ElementsAre("Weak"));
  // The variable is stored on each press, even when no request is made.
  EXPECT_THAT(variables(), ElementsAre("Weak", "Weak"));
  // A new game has no variable, so its first press asks again.
  set_variables({});
  L::Weak();
  // With the variable gone the hook asks again, but the report below still appears once.
  EXPECT_THAT(unlock_requests(), ElementsAre("Weak", "Weak"));
  EXPECT_THAT(reported_names(), ElementsAre("Weak"));
}

TEST_F(Hooks, TheMarkerButtonReachesItsHookBeforeTheMarkersShow) {
  platform::Object* button = run().create_object("show_hotspots");
  // Clicked directly with no frame run after it, so the hook has to act within the click itself.
  button->add_component<game::btn_show_hotspots>()->pointer_click();
  EXPECT_THAT(reported_names(), ElementsAre("Weak"));
  EXPECT_THAT(variables(), ElementsAre("Weak"));
}

struct Book {
  const char* achievement;
  void (*hook)(const std::string&);
  // In page order: index + 1 is the number in the variable's name, so bio_book_11_1 is page 11 and
  // bio_book_11_2 page 12.
  std::vector<std::string> pages;
  std::vector<std::string> foreign;  // keys that are not this book's pages
};

class BookHook : public Hooks, public ::testing::WithParamInterface<Book> {};

TEST_P(BookHook, TheLastMissingPageUnlocksInAnyOrder) {
  const Book& b = GetParam();
  // Foreign keys go first, while nothing is stored, so a wrongly accepted one shows up as a
  // variable.
  for (const std::string& key : b.foreign) b.hook(key);
  EXPECT_THAT(variables(), IsEmpty());
  // Odd pages forward, then the even pages backward, with a page read twice.
  std::vector<int> order;
  // For 11 pages the order is indices 0, 2, 4, 6, 8, 10, then 9, 7, 5, 3, 1; index 1 comes last
  // for both books.
  for (std::size_t i = 0; i < b.pages.size(); i += 2) order.push_back(static_cast<int>(i));
  for (std::size_t i = b.pages.size(); i-- > 0;)
    if (i % 2 == 1) order.push_back(static_cast<int>(i));
  // Page 1 is read here and again as the first of the order, so its variable is expected twice.
  b.hook(b.pages[0]);
  std::vector<std::string> expected = {L::variable_name(b.achievement, 1)};
  for (std::size_t n = 0; n < order.size(); ++n) {
    int page = order[n];
    b.hook(b.pages[static_cast<std::size_t>(page)]);
    expected.push_back(L::variable_name(b.achievement, page + 1));
    // Until the last page nothing may be reported; the last one is left to the check after the
    // loop.
    if (n + 1 < order.size()) {
      ASSERT_THAT(reported_names(), IsEmpty()) << b.pages[static_cast<std::size_t>(page)];
    }
  }
  EXPECT_THAT(reported_names(), ElementsAre(b.achievement));
  // Pages read after the unlock still store their variable.
  b.hook(b.pages[1]);
  expected.push_back(L::variable_name(b.achievement, 2));
  // With 12 pages that makes 14 variables: one early read, 12 in order and one after the unlock.
  EXPECT_THAT(variables(), ElementsAreArray(expected));
  EXPECT_THAT(unlock_requests(), ElementsAre(b.achievement));
}

INSTANTIATE_TEST_SUITE_P(
    Books, BookHook,
    ::testing::Values(Book{"HonoraryBiologist",
                           L::HonoraryBiologist,
                           {"bio_book_1", "bio_book_2", "bio_book_3", "bio_book_4", "bio_book_5",
                            "bio_book_6", "bio_book_7", "bio_book_8", "bio_book_9", "bio_book_10",
                            "bio_book_11_1", "bio_book_11_2"},
                           {"bio_book_11", "ghost_book_1", "bio_book_0", "Bio_book_1"}},
                      Book{"Bookworm",
                           L::Bookworm,
                           {"ghost_book_1", "ghost_book_2", "ghost_book_3", "ghost_book_4",
                            "ghost_book_5", "ghost_book_6", "ghost_book_7", "ghost_book_8",
                            "ghost_book_9", "ghost_book_10", "ghost_book_11"},
                           {"bio_book_1", "ghost_book_12", "ghost_book_0"}}),
    [](const auto& info) { return testkit::test_name(info.param.achievement); });

TEST_F(Hooks, TheTeapotAnswersReachTheListenerByAnimationEvent) {
  platform::Object* teapot = run().create_object("teapot");
  teapot->add_component<L>();
  // Answer 01 comes twice, so five messages give four different answers and 02 is still missing.
  for (const char* answer :
       {"TalkAboutEverything03", "TalkAboutEverything01", "TalkAboutEverything05",
        "TalkAboutEverything01", "TalkAboutEverything04"})
    ASSERT_EQ(teapot->send_message("TalkAboutEverything", std::string(answer)), 1);
  EXPECT_THAT(reported_names(), IsEmpty());
  teapot->send_message("TalkAboutEverything", std::string("TalkAboutEverything02"));
  EXPECT_THAT(reported_names(), ElementsAre("TalkAboutEverything"));
  teapot->send_message("TalkAboutEverything", std::string("TalkAboutEverything02"));
  // Five messages, the unlocking one and a repeat: each stores a variable, but only one request
  // goes out.
  EXPECT_EQ(variables().size(), 7u);
  EXPECT_THAT(unlock_requests(), ElementsAre("TalkAboutEverything"));
}

}  // namespace
