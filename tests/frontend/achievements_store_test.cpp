// The achievement store: registration or the file, unlocking and its reports,
// the file's life, damaged files, the sign-in and the buttons.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "achievements_test_kit.h"
#include "engine/scenes/dont_destroy_on_change_scene_script.h"
#include "frontend/achievements/TestAchievements.h"
#include "frontend/achievements/achievements_file.h"
#include "frontend/achievements/btn_achievements.h"
#include "frontend/achievements/registered_achievements.h"
#include "nrbf/nrbf.h"
#include "platform/run.h"
#include "platform/services/files.h"
#include "support/test_names.h"

using achievements_kit::kFile;
using game::AchievementGame;
using game::SocialManager;
using Kind = platform::GameServices::CallKind;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Files must be put in place before started_store(), since the store reads its file while
// initialising and not when it is asked for an achievement.
struct StoreFile : achievements_kit::StoreTest {
  void put_file(const std::vector<AchievementGame>& list) {
    // An ASSERT inside a helper leaves only the helper. The test goes on, already marked as
    // failed.
    ASSERT_TRUE(run().files().write(kFile, game::encode_achievements(list)));
  }
  void put_bytes(const std::vector<std::uint8_t>& bytes) {
    ASSERT_TRUE(run().files().write(kFile, bytes));
  }
};

// The defaults describe a locked entry. "current" counts the steps taken in the game and "sent"
// those the game services have accepted; the two differ after a failed or late answer.
AchievementGame entry(std::string name, std::string id, int steps, int current = 0, int sent = 0) {
  AchievementGame a(std::move(name), std::move(id), steps);
  a.currentStep = current;
  a.stepsSend = sent;
  return a;
}

TEST_F(StoreFile, FirstStartRegistersEveryAchievementLockedWithItsConfiguredIdAndWritesNoFile) {
  SocialManager& s = started_store();
  ASSERT_EQ(s.achievements.size(), game::kRegisteredAchievements.size());
  for (std::size_t i = 0; i < s.achievements.size(); ++i) {
    const AchievementGame& a = s.achievements[i];
    // The order is checked as well as the names, because other tests and the saved list address
    // entries by position.
    EXPECT_EQ(a.name, game::kRegisteredAchievements[i]);
    EXPECT_FALSE(a.id.empty()) << a.name;
    EXPECT_EQ(a.id, id_of(a.name));
    EXPECT_EQ(a.steps, 1);
    EXPECT_EQ(a.currentStep, 0);
    EXPECT_EQ(a.stepsSend, 0);
  }
  EXPECT_EQ(s.achievements.front().name, "LoverOfSecrets");
  EXPECT_EQ(s.achievements.back().name, "TryCatchUp");
  EXPECT_FALSE(run().files().exists(kFile));
  EXPECT_TRUE(log().contains(kFile)) << "the file's path is logged";
}

// A stored list replaces the registration completely: two entries stay two, and their ids come
// from the file and not from the configuration.
TEST_F(StoreFile, AStoredListIsUsedUnchangedAndEachEntryLogged) {
  std::vector<AchievementGame> stored = {entry("Weak", "stored-weak", 1, 1, 1),
                                         entry("Gizmo", "stored-gizmo", 3, 2, 1)};
  put_file(stored);
  SocialManager& s = started_store();
  EXPECT_EQ(s.achievements, stored);
  EXPECT_TRUE(log().contains("name:Gizmo id:stored-gizmo steps:3 currentStep:2 stepsSend:1"));
}

TEST_F(StoreFile, UnlockReportsOnceSavesAndLaterRequestsOnlyLog) {
  SocialManager& s = started_store();
  s.UnlockingAchievement("Weak");
  EXPECT_TRUE(s.IsAchievement("Weak"));
  ASSERT_EQ(services().count(Kind::report_progress), 1);
  EXPECT_EQ(services().calls().back().id, id_of("Weak"));
  EXPECT_EQ(services().calls().back().percent, 100.0);

  std::vector<AchievementGame> on_disk = file_entries();
  ASSERT_EQ(on_disk.size(), 38u);
  for (const AchievementGame& a : on_disk) {
    // The save writes the whole list, not just the entry that changed, so the other 37 entries
    // must be there with both counters at 0.
    int expected = a.name == "Weak" ? 1 : 0;
    EXPECT_EQ(std::tie(a.steps, a.currentStep, a.stepsSend), std::make_tuple(1, expected, expected))
        << a.name;
  }

  // Comparing the raw bytes shows that the second request left the file's content as it was. The
  // two logged requests below prove that this request did reach the store.
  auto bytes = run().files().read(kFile);
  s.UnlockingAchievement("Weak");
  EXPECT_EQ(services().count(Kind::report_progress), 1);
  EXPECT_EQ(run().files().read(kFile), bytes);
  EXPECT_THAT(unlock_requests(), ElementsAre("Weak", "Weak"));
}

// Being unlocked depends on the steps taken, not on the steps sent. The first request takes the
// step and its report fails, leaving 1 taken and 0 sent. The second finds the entry already
// unlocked and so makes no further report.
TEST_F(StoreFile, AFailedReportLeavesTheStepTakenAndUnsentWithoutRetry) {
  SocialManager& s = started_store();
  services().set_report_result(false);
  s.UnlockingAchievement("Hello");
  s.UnlockingAchievement("Hello");
  EXPECT_TRUE(s.IsAchievement("Hello"));
  EXPECT_EQ(services().count(Kind::report_progress), 1);
  for (const AchievementGame& a : file_entries())
    if (a.name == "Hello") {
      EXPECT_EQ(std::tie(a.currentStep, a.stepsSend), std::make_tuple(1, 0));
    }
}

TEST_F(StoreFile, ALateAnswerReachesTheFileWithTheNextSave) {
  SocialManager& s = started_store();
  // With deferred answers the save made by the unlock happens before the services reply. Memory
  // therefore shows 1 step sent after the frame while the file still says 0, until the unlock of
  // "Hello" writes the whole list again.
  services().set_deferred(true);
  s.UnlockingAchievement("Weak");
  frames(1);  // the services answer
  // Index 20 is the place of "Weak" in the registered list.
  EXPECT_EQ(s.achievements[20].stepsSend, 1);
  EXPECT_EQ(file_entries()[20].stepsSend, 0);
  s.UnlockingAchievement("Hello");
  EXPECT_EQ(file_entries()[20].stepsSend, 1);
}

TEST_F(StoreFile, AnAnswerArrivingAfterANewGameLeavesTheNewListAlone) {
  SocialManager& s = started_store();
  services().set_deferred(true);
  // The first entry is chosen on purpose: after the new game another "LoverOfSecrets" stands at
  // the same position. An answer applied by position or by name would mark that one as sent,
  // although it is locked.
  s.UnlockingAchievement("LoverOfSecrets");
  s.ClearAchievementsFile();
  frames(1);
  EXPECT_EQ(s.achievements.front().stepsSend, 0);
}

TEST_F(StoreFile, NamesThatAreNotRegisteredOnlyLog) {
  SocialManager& s = started_store();
  // The last name differs from the registered "Weak" only in case, so the lookup has to compare
  // exactly. The others stand for progress points without an achievement: asking for them is
  // allowed and costs no report and no file.
  for (const char* name : {"EndPrelude", "EndCh1", "EndInterludeBasement", "EndCh2",
                           "EndInterludeDoor", "EndCh3", "EndGame", "weak"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(s.IsAchievement(name));
    s.UnlockingAchievement(name);
    EXPECT_FALSE(s.IsAchievement(name));
  }
  EXPECT_EQ(unlock_requests().size(), 8u);
  EXPECT_EQ(services().count(Kind::report_progress), 0);
  EXPECT_FALSE(run().files().exists(kFile));
}

// An entry with more than one step is sent as increments instead of a percentage. The counter goes
// 1, 2, 3 of 3 and unlocks at the third request; the fourth changes nothing, which leaves three
// calls.
TEST_F(StoreFile, AnEntryOfThreeStepsTakesThreeIncrements) {
  put_file({entry("Gizmo", "g", 3)});
  SocialManager& s = started_store();
  std::vector<bool> unlocked;
  for (int i = 0; i < 4; ++i) {
    s.UnlockingAchievement("Gizmo");
    unlocked.push_back(s.IsAchievement("Gizmo"));
  }
  EXPECT_THAT(unlocked, ElementsAre(false, false, true, true));
  EXPECT_EQ(services().count(Kind::increment_achievement), 3);
  EXPECT_EQ(services().count(Kind::report_progress), 0);
  // Each call carries the one new step, not the running total, which would be 3 here.
  EXPECT_EQ(services().calls().back().steps, 1);
  EXPECT_EQ(file_entries()[0].currentStep, 3);
  EXPECT_EQ(file_entries()[0].stepsSend, 3);
}

TEST_F(StoreFile, TheFirstEntryOfARepeatedNameDecides) {
  // The second entry is already unlocked, so a lookup that went past the first match would answer
  // true. The unlock must then go to the id "first" and leave the second entry with its stored
  // values.
  put_file({entry("Weak", "first", 1), entry("Weak", "second", 1, 1, 1)});
  SocialManager& s = started_store();
  EXPECT_FALSE(s.IsAchievement("Weak"));
  s.UnlockingAchievement("Weak");
  EXPECT_EQ(services().calls().back().id, "first");
  EXPECT_EQ(s.achievements[0].currentStep, 1);
  EXPECT_EQ(s.achievements[1].stepsSend, 1);
}

TEST_F(StoreFile, ANewGameDeletesTheFileAndLocksEverything) {
  SocialManager& s = started_store();
  s.UnlockingAchievement("Weak");
  s.UnlockingAchievement("Hello");
  ASSERT_TRUE(run().files().exists(kFile));
  // Clearing deletes the file and registers the achievements afresh, so the list is full and
  // locked afterwards, not empty. The next unlock can then write a complete file of 38 entries
  // again.
  s.ClearAchievementsFile();
  EXPECT_FALSE(run().files().exists(kFile));
  EXPECT_THAT(unlocked_names(), IsEmpty());
  EXPECT_EQ(s.achievements.size(), 38u);
  s.UnlockingAchievement("Gizmo");
  std::vector<AchievementGame> on_disk = file_entries();
  EXPECT_EQ(on_disk.size(), 38u);
  EXPECT_EQ(on_disk, s.achievements);
}

// A file that cannot be read never stops the start-up: it counts as absent and
// is kept under another name.
struct DamagedFile {
  const char* what;
  // A function and not the bytes themselves, so that the content is built when the test runs and
  // not while the cases are being registered.
  std::function<std::vector<std::uint8_t>()> bytes;
  // With a fault set, the bytes on disk are good and only reading them goes wrong.
  std::optional<platform::FileFault> fault;
};

// "Weak" is stored as unlocked so that a partly used file would show: the damaged-file test
// demands that nothing is unlocked afterwards.
std::vector<std::uint8_t> valid_file() {
  return game::encode_achievements({entry("Weak", "w", 1, 1, 1), entry("Hello", "h", 1)});
}

class DamagedAchievementsFile : public StoreFile,
                                public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedAchievementsFile, IsSetAsideAndTheAchievementsRegistered) {
  std::vector<std::uint8_t> bytes = GetParam().bytes();
  put_bytes(bytes);
  // The fault is injected after the file has been written, so that it meets the store's read and
  // not the preparation.
  if (GetParam().fault) run().files().inject(*GetParam().fault, kFile);
  SocialManager& s = started_store();
  EXPECT_EQ(s.achievements.size(), 38u);
  EXPECT_THAT(unlocked_names(), IsEmpty());
  EXPECT_TRUE(log().contains("is damaged")) << GetParam().what;
  EXPECT_FALSE(run().files().exists(kFile));
  // The set-aside file must hold the original bytes in full, also in the two cases where the store
  // could not read them all. Setting it aside must therefore not write back what was read.
  EXPECT_EQ(run().files().read(std::string(kFile) + ".damaged"), bytes);
  // The store keeps working.
  s.UnlockingAchievement("Weak");
  // The 38 entries show that a new file was written under the normal name, from the registered
  // list and not from the two damaged entries.
  EXPECT_EQ(file_entries().size(), 38u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedAchievementsFile,
    ::testing::Values(DamagedFile{"garbage",
                                  [] {
                                    return std::vector<std::uint8_t>{'n', 'o', 't', ' ', 'a'};
                                  },
                                  {}},
                      DamagedFile{"empty", [] { return std::vector<std::uint8_t>{}; }, {}},
                      DamagedFile{"cut short",
                                  [] {
                                    auto b = valid_file();
                                    // The beginning stays intact, so the decoder has to notice
                                    // that the end is missing and must not settle for the entries
                                    // it has already seen.
                                    b.resize(b.size() - 20);
                                    return b;
                                  },
                                  {}},
                      DamagedFile{"another root: a list of texts",
                                  [] {
                                    // This stream is well formed and can be parsed. It is rejected
                                    // only because its root object is not a list of achievements.
                                    nrbf::Document doc;
                                    std::vector<std::string> texts = {"Weak"};
                                    doc.set_root(nrbf::add_string_list(doc, texts));
                                    return nrbf::write(doc);
                                  },
                                  {}},
                      DamagedFile{"read cut short by the device", valid_file,
                                  platform::FileFault::short_read},
                      DamagedFile{"read error", valid_file, platform::FileFault::read_error}),
    [](const auto& info) { return testkit::test_name(info.param.what); });

TEST_F(StoreFile, EachDamagedFileKeepsItsOwnSetAsideName) {
  put_bytes({1, 2, 3});
  started_store();
  put_bytes({4, 5, 6});
  // Initialising the same store again reads the second file. As ".damaged" is already taken, the
  // next name gets a number, and the first copy must stay as it was.
  store().Init();
  EXPECT_EQ(run().files().read(std::string(kFile) + ".damaged"), (platform::Bytes{1, 2, 3}));
  EXPECT_EQ(run().files().read(std::string(kFile) + ".damaged1"), (platform::Bytes{4, 5, 6}));
}

TEST_F(StoreFile, AFailedWriteKeepsTheOldFileAndTheStoreAnswering) {
  SocialManager& s = started_store();
  s.UnlockingAchievement("Weak");
  auto before = run().files().read(kFile);
  // The fault hits the next write only. "Hello" is unlocked in memory while the file keeps its old
  // content, and the later save for "Gizmo" writes the whole list, so the step that was missed
  // reaches the file as well.
  run().files().inject(platform::FileFault::disk_full, kFile);
  s.UnlockingAchievement("Hello");
  EXPECT_TRUE(s.IsAchievement("Hello"));
  EXPECT_TRUE(log().contains("could not be written"));
  EXPECT_EQ(run().files().read(kFile), before);
  s.UnlockingAchievement("Gizmo");
  EXPECT_EQ(file_entries(), s.achievements);
}

TEST_F(StoreFile, InstanceMakesOnePersistentStoreAndANewEmptyOneAfterItIsDestroyed) {
  SocialManager& s = store();
  EXPECT_EQ(&store(), &s);
  EXPECT_EQ(s.object().name(), "SocialManager");
  EXPECT_NE(s.object().get_component<game::dont_destroy_on_change_scene_script>(), nullptr);
  EXPECT_TRUE(s.achievements.empty()) << "Instance does not initialise";
  s.Init();
  run().scenes().register_scene("next", [](platform::Run&) {});
  run().scenes().load("next");
  // A scene change takes effect over the following frames; the assertion below makes sure it has
  // happened before survival is judged.
  frames(3);
  ASSERT_EQ(run().scenes().active_scene_name(), "next");
  EXPECT_EQ(&store(), &s) << "the store survives scene changes";
  EXPECT_EQ(s.achievements.size(), 38u);

  s.object().destroy();
  frames(1);
  SocialManager& fresh = store();
  // The empty list identifies the new store. Comparing addresses would prove little, because a new
  // object may be placed where the old one was.
  EXPECT_TRUE(fresh.achievements.empty());
}

struct SignIn {
  const char* what;
  bool already_signed_in;
  bool result;
  int sign_in_calls;
  const char* logged;  // null: nothing
};

class StoreSignIn : public StoreFile, public ::testing::WithParamInterface<SignIn> {};

TEST_P(StoreSignIn, OnTheStoresFirstFrame) {
  const SignIn& c = GetParam();
  // Both answers must be set before started_store(), since the frame it runs is the one in which
  // the store signs in.
  services().set_signed_in(c.already_signed_in);
  services().set_sign_in_result(c.result);
  SocialManager& s = started_store();
  EXPECT_TRUE(services().activated());
  EXPECT_EQ(services().count(Kind::sign_in), c.sign_in_calls);
  // Authenticated() reflects the store's own sign-in. When the services are already signed in, no
  // call is made and it stays false, even though the prepared result is true.
  EXPECT_EQ(s.Authenticated(), c.sign_in_calls > 0 && c.result);
  if (c.logged) {
    EXPECT_EQ(log().count(c.logged), 1);
  }
  // More frames show that the sign-in belongs to the first frame and is not repeated, not even
  // after a failure.
  frames(5);
  EXPECT_EQ(services().count(Kind::sign_in), c.sign_in_calls) << "once only";
  // Reports go on being made after a failed sign-in.
  s.UnlockingAchievement("Weak");
  EXPECT_EQ(services().count(Kind::report_progress), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreSignIn,
                         ::testing::Values(SignIn{"signs in", false, true, 1, "soccess:True"},
                                           SignIn{"sign-in fails", false, false, 1,
                                                  "soccess:False"},
                                           SignIn{"already signed in", true, true, 0, nullptr}),
                         [](const auto& info) { return testkit::test_name(info.param.what); });

TEST_F(StoreFile, ButtonsOpenTheAchievementsScreenAndUnlockByName) {
  started_store();
  platform::Object* menu = run().create_object("menu");
  menu->add_component<game::btn_achievements>()->pointer_click();
  auto* dev = menu->add_component<game::TestAchievements>();
  // The methods are called by name through text, so these strings must match the names the
  // component offers. Together with the button's click this makes two openings of the screen.
  EXPECT_TRUE(dev->call("ShowAchievementsUI"));
  EXPECT_TRUE(dev->call("UnlockingAchievement", std::string("Weak")));
  EXPECT_EQ(services().count(Kind::show_achievements_ui), 2);
  EXPECT_TRUE(store().IsAchievement("Weak"));
}

}  // namespace
