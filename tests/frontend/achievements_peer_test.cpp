// The achievements file against the reference runtime: the peer reads the files
// the store writes into a List<AchievementGame>, and the store loads a file the
// peer wrote.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "achievements_test_kit.h"
#include "frontend/achievements/achievements_file.h"
#include "nrbf/nrbf.h"
#include "platform/run.h"
#include "platform/services/files.h"

using achievements_kit::kFile;
using game::AchievementGame;

namespace {

// Checks the achievements file in both directions by running a second program, the peer, on Mono.
// export_file copies the file out of the run's file service to a real directory where the peer can
// open it; the peer prints one line per record and lines_of renders the store's list in the same
// form, so the two texts can be compared. The other way, a file written by the peer is placed in
// the run before the store starts. The output is compared only after the peer's exit status is
// found to be 0.
struct PeerResult {
  // Stays -1 when the pipe cannot be opened or no peer was built.
  int status = -1;
  std::string out;
};

// Runs the peer with stderr folded into its output.
PeerResult peer(const std::string& command, const std::filesystem::path& file) {
  PeerResult r;
#if defined(FRONTEND_PEER) && defined(FRONTEND_MONO)
  std::string line = std::string(FRONTEND_MONO) + " " + FRONTEND_PEER + " " + command + " '" +
                     file.string() + "' 2>&1";
  if (FILE* pipe = popen(line.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    int raw = pclose(pipe);
    // A peer ended by a signal has no exit code and counts as -1.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
#else
  (void)command;
  (void)file;
  // A failure rather than a skip, so a build without the peer cannot pass unnoticed.
  ADD_FAILURE() << "the achievements peer was not built: mono-mcs and mono-runtime were missing "
                   "when CMake ran (scripts/setup.sh installs them)";
#endif
  return r;
}

// The peer's form of a text: ASCII as it stands, anything else as \uXXXX.
std::string quoted(const std::string& utf8) {
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    auto c = static_cast<unsigned char>(utf8[i]);
    unsigned code = c;
    // The lead byte gives the number of bytes that follow: 0xC3 means one.
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
    if (extra) code = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += 1 + extra;
    if (code >= 0x20 && code < 0x7F && code != '\\' && code != '|') {
      out += static_cast<char>(code);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04X", code);
      out += buf;
    }
  }
  return out;
}

std::string lines_of(const std::vector<AchievementGame>& list) {
  std::string out;
  for (const AchievementGame& a : list)
    out += quoted(a.name) + "|" + quoted(a.id) + "|" + std::to_string(a.steps) + "|" +
           std::to_string(a.currentStep) + "|" + std::to_string(a.stepsSend) + "\n";
  return out;
}

class AchievementsPeer : public achievements_kit::StoreTest {
 protected:
  // Leaves the store unstarted, since one test has to put a file in place first.
  void SetUp() override {
    // Process id and test name keep tests running side by side out of each other's files.
    dir_ = std::filesystem::temp_directory_path() /
           ("murkmoor_achievements_peer_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    StoreTest::TearDown();
  }
  std::filesystem::path export_file(const std::string& name) {
    auto bytes = run().files().read(kFile);
    EXPECT_TRUE(bytes);
    std::filesystem::path path = dir_ / name;
    // Binary mode keeps the bytes as they are, and the temporary stream closes here, before the
    // peer opens the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()),
               static_cast<std::streamsize>(bytes->size()));
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(AchievementsPeer, ReadsTheFileTheStoreWrites) {
  game::SocialManager& s = started_store();
  s.UnlockingAchievement("Weak");
  // From here reports fail, so the file is also checked with an unlock whose report did not
  // succeed.
  services().set_report_result(false);
  s.UnlockingAchievement("TryCatchUp");
  PeerResult read = peer("read", export_file("written.gd"));
  ASSERT_EQ(read.status, 0) << read.out;
  EXPECT_EQ(read.out, lines_of(s.achievements));

  // After a new game and an unlock the file starts afresh.
  s.ClearAchievementsFile();
  s.UnlockingAchievement("Hello");
  read = peer("read", export_file("new_game.gd"));
  ASSERT_EQ(read.status, 0) << read.out;
  EXPECT_EQ(read.out, lines_of(s.achievements));
}

TEST_F(AchievementsPeer, TheStoreLoadsAFileThePeerWrote) {
  std::filesystem::path path = dir_ / "peer.gd";
  PeerResult wrote = peer("write", path);
  ASSERT_EQ(wrote.status, 0) << wrote.out;
  // The peer's own reading of its file serves as the expected text.
  PeerResult expected = peer("read", path);
  ASSERT_EQ(expected.status, 0) << expected.out;

  std::ifstream in(path, std::ios::binary);
  platform::Bytes bytes((std::istreambuf_iterator<char>(in)), {});
  // Must come before started_store, so that the store finds the file when it starts.
  ASSERT_TRUE(run().files().write(kFile, bytes));
  game::SocialManager& s = started_store();
  EXPECT_EQ(lines_of(s.achievements), expected.out);
  EXPECT_TRUE(s.IsAchievement("Weak"));
  EXPECT_FALSE(log().contains("is damaged"));

  // Written back by the store, the list still reads on the reference runtime.
  s.UnlockingAchievement("LoverOfSecrets");
  PeerResult again = peer("read", export_file("rewritten.gd"));
  ASSERT_EQ(again.status, 0) << again.out;
  EXPECT_EQ(again.out, lines_of(s.achievements));
}

TEST_F(AchievementsPeer, OnlyTheBackingFieldNamesCarryTheValues) {
  // The reference runtime fills a record's members by name and leaves the others
  // at their defaults, so a stream with plain member names reads as empty records.
  nrbf::Document doc;
  nrbf::MemberType int32 = nrbf::MemberType::primitive_of(nrbf::PrimitiveType::Int32);
  nrbf::ClassRef type = doc.add_class(
      "AchievementGame",
      doc.add_library("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"),
      {{"name", nrbf::MemberType::string()},
       {"id", nrbf::MemberType::string()},
       {"steps", int32},
       {"currentStep", int32},
       {"stepsSend", int32}});
  // Each value differs from its default, so the nulls and zeros expected below show that no member
  // was matched.
  nrbf::ObjectRef a = doc.add_object(type, {doc.string("Weak"), doc.string("w"), std::int32_t{1},
                                            std::int32_t{1}, std::int32_t{1}});
  doc.set_root(nrbf::add_list(doc, nrbf::ListElement::of_class(doc, type), {a}));
  // No store is started in this test, so the file reaches the peer as built here.
  ASSERT_TRUE(run().files().write(kFile, nrbf::write(doc)));
  PeerResult read = peer("read", export_file("plain_names.gd"));
  ASSERT_EQ(read.status, 0) << read.out;
  EXPECT_EQ(read.out, "<null>|<null>|0|0|0\n");
}

}  // namespace
