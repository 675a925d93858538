#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/run.h"
#include "platform/services/files.h"
#include "services_temp_folder.h"

using platform::Bytes;
using platform::FileFault;
using platform::Files;
using platform::RunConfig;
using servicestest::TempFolder;

namespace {

Bytes bytes_of(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

std::string text_of(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

// Each test runs on the in-memory folder and on a real one.
class FilesTest : public ::testing::TestWithParam<bool> {
 protected:
  FilesTest() {
    RunConfig config;
    if (on_disk()) config.data_dir = folder_.path();
    run_ = std::make_unique<platform::Run>(config);
  }
  bool on_disk() const { return GetParam(); }
  Files& files() { return run_->files(); }
  platform::Run& run() { return *run_; }

  TempFolder folder_;
  std::unique_ptr<platform::Run> run_;
};

}  // namespace

TEST_P(FilesTest, WriteReadReplaceRenameRemove) {
  EXPECT_FALSE(files().exists("/save.gd"));
  EXPECT_FALSE(files().read("/save.gd"));

  ASSERT_TRUE(files().write("/save.gd", bytes_of("a longer first version")));
  EXPECT_TRUE(files().exists("/save.gd"));
  // A shorter write replaces the whole file; nothing of the old one is left.
  ASSERT_TRUE(files().write("/save.gd", bytes_of("short")));
  EXPECT_EQ(text_of(files().read("/save.gd")), "short");
  ASSERT_TRUE(files().write("/empty", Bytes{}));
  EXPECT_EQ(text_of(files().read("/empty")), "");

  ASSERT_TRUE(files().rename("/save.gd", "/moved.gd"));
  EXPECT_FALSE(files().exists("/save.gd"));
  EXPECT_EQ(text_of(files().read("/moved.gd")), "short");
  // Renaming over an existing file replaces it.
  ASSERT_TRUE(files().rename("/empty", "/moved.gd"));
  EXPECT_EQ(text_of(files().read("/moved.gd")), "");
  EXPECT_FALSE(files().rename("/gone", "/other"));

  EXPECT_TRUE(files().remove("/moved.gd"));
  EXPECT_FALSE(files().exists("/moved.gd"));
  EXPECT_FALSE(files().remove("/moved.gd"));
  if (on_disk()) {
    EXPECT_TRUE(folder_.names().empty());
  }
}

TEST_P(FilesTest, EachWriteIsTracedWithNameAndSize) {
  files().write("/snapshot_0", Bytes(1234, 7));
  files().inject(FileFault::disk_full);
  files().write("/snapshot_1", Bytes(10, 7));
  ASSERT_EQ(run().log().trace_lines().size(), 1u);
  const auto& line = run().log().trace_lines()[0];
  EXPECT_EQ(line.kind, "file");
  EXPECT_NE(line.text.find("/snapshot_0"), std::string::npos);
  EXPECT_NE(line.text.find("1234"), std::string::npos);
}

TEST_P(FilesTest, PathJoinsTheFolderAndTheName) {
  std::string expected = on_disk() ? folder_.path().string() + "/quillMere_murkmoorKeep_.gd"
                                   : "/quillMere_murkmoorKeep_.gd";
  EXPECT_EQ(files().path_of("/quillMere_murkmoorKeep_.gd"), expected);
  if (on_disk()) {
    files().write("/quillMere_murkmoorKeep_.gd", bytes_of("x"));
    EXPECT_EQ(servicestest::read_text(expected), "x");
  }
}

TEST_P(FilesTest, UnsafeNamesAreRefused) {
  const std::vector<std::string> names = {
      "",
      "/",
      "no_slash",
      "/..",
      "/.",
      "/../escape",
      "/sub/file",
      "/sub\\file",
      "//file",
      "/file/",
      std::string("/a\0b", 4),
  };
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    run().log().clear();
    EXPECT_FALSE(files().write(name, bytes_of("x")));
    EXPECT_FALSE(files().read(name));
    EXPECT_FALSE(files().exists(name));
    EXPECT_FALSE(files().remove(name));
    EXPECT_FALSE(files().rename(name, "/ok"));
    EXPECT_FALSE(files().rename("/ok", name));
    EXPECT_GE(run().log().count("unsafe name"), 4);
    EXPECT_TRUE(run().log().trace_lines().empty());
  }
  EXPECT_TRUE(Files::is_safe_name("/snapshot_0"));
  EXPECT_TRUE(Files::is_safe_name("/a..b"));
  if (on_disk()) {
    EXPECT_TRUE(folder_.names().empty());
  }
}

TEST_P(FilesTest, InjectedFaults) {
  ASSERT_TRUE(files().write("/f", bytes_of("0123456789")));

  files().inject(FileFault::read_error);
  EXPECT_FALSE(files().read("/f"));
  EXPECT_EQ(text_of(files().read("/f")), "0123456789");  // one use only

  files().inject(FileFault::short_read);
  EXPECT_EQ(text_of(files().read("/f")), "01234");

  for (FileFault fault : {FileFault::write_failure, FileFault::disk_full}) {
    files().inject(fault);
    EXPECT_FALSE(files().write("/f", bytes_of("new")));
    EXPECT_EQ(text_of(files().read("/f")), "0123456789");  // the old file stays whole
  }
  EXPECT_TRUE(run().log().contains("no space left"));

  // A fault for one name leaves the others alone; a lasting fault lasts until cleared.
  files().inject(FileFault::write_failure, "/f", -1);
  EXPECT_TRUE(files().write("/g", bytes_of("g")));
  EXPECT_FALSE(files().write("/f", bytes_of("1")));
  EXPECT_FALSE(files().write("/f", bytes_of("2")));
  files().clear_faults();
  EXPECT_TRUE(files().write("/f", bytes_of("3")));
  EXPECT_EQ(text_of(files().read("/f")), "3");
}

INSTANTIATE_TEST_SUITE_P(Folders, FilesTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "OnDisk" : "InMemory"; });

TEST(FilesOnDisk, WriteLeavesNoTemporaryFileAndSurvivesALeftOverOne) {
  TempFolder folder;
  RunConfig config;
  config.data_dir = folder.path();
  platform::Run run(config);
  // A crash in an earlier write left its temporary file behind.
  servicestest::write_text(platform::temporary_path_for(folder.path() / "save.gd"), "half");
  EXPECT_FALSE(run.files().exists("/save.gd"));
  ASSERT_TRUE(run.files().write("/save.gd", bytes_of("whole")));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"save.gd"});
  EXPECT_EQ(servicestest::read_text(folder.path() / "save.gd"), "whole");
}

TEST(FilesOnDisk, AFailingWriteKeepsTheOldFile) {
  TempFolder folder;
  RunConfig config;
  config.data_dir = folder.path();
  platform::Run run(config);
  ASSERT_TRUE(run.files().write("/save.gd", bytes_of("old")));
  // A folder where the temporary file would go makes the real write fail.
  std::filesystem::create_directory(platform::temporary_path_for(folder.path() / "save.gd"));
  EXPECT_FALSE(run.files().write("/save.gd", bytes_of("new")));
  EXPECT_EQ(servicestest::read_text(folder.path() / "save.gd"), "old");
  EXPECT_TRUE(run.log().contains("cannot write"));
}

TEST(FilesOnDisk, FilesOutliveTheRun) {
  TempFolder folder;
  RunConfig config;
  config.data_dir = folder.path() / "data";  // created at the first write
  {
    platform::Run run(config);
    ASSERT_TRUE(run.files().write("/snapshot_3", bytes_of("png")));
  }
  platform::Run run(config);
  EXPECT_EQ(text_of(run.files().read("/snapshot_3")), "png");
}

TEST(FilesOnDisk, AWriteKilledBeforeItsRenameLeavesTheOldFileForTheNextRun) {
  TempFolder folder;
  RunConfig config;
  config.data_dir = folder.path();
  {
    platform::Run run(config);
    ASSERT_TRUE(run.files().write("/save.gd", bytes_of("old")));
    run.files().inject(FileFault::killed_before_rename, "/save.gd");
    EXPECT_FALSE(run.files().killed());
    EXPECT_FALSE(run.files().write("/save.gd", bytes_of("new")));
    EXPECT_TRUE(run.files().killed());
    EXPECT_TRUE(run.log().contains("killed before its rename"));
    // The process is gone: nothing more reaches the folder.
    EXPECT_FALSE(run.files().write("/snapshot_0", bytes_of("png")));
    EXPECT_FALSE(run.files().remove("/save.gd"));
    EXPECT_FALSE(run.files().rename("/save.gd", "/other.gd"));
    EXPECT_EQ(folder.names(), (std::vector<std::string>{"save.gd", "save.gd.tmp-write"}));
    EXPECT_EQ(servicestest::read_text(folder.path() / "save.gd"), "old");
    EXPECT_EQ(servicestest::read_text(platform::temporary_path_for(folder.path() / "save.gd")),
              "new");
  }
  // The next start finds the previous file, and its first write takes the place of both.
  platform::Run run(config);
  EXPECT_FALSE(run.files().killed());
  EXPECT_EQ(text_of(run.files().read("/save.gd")), "old");
  ASSERT_TRUE(run.files().write("/save.gd", bytes_of("next")));
  EXPECT_EQ(folder.names(), std::vector<std::string>{"save.gd"});
  EXPECT_EQ(text_of(run.files().read("/save.gd")), "next");
}

TEST(FilesInMemory, AWriteKilledBeforeItsRenameKeepsTheOldFile) {
  platform::Run run;
  ASSERT_TRUE(run.files().write("/save.gd", bytes_of("old")));
  run.files().inject(FileFault::killed_before_rename);
  EXPECT_FALSE(run.files().write("/save.gd", bytes_of("new")));
  EXPECT_TRUE(run.files().killed());
  EXPECT_EQ(text_of(run.files().read("/save.gd")), "old");
  EXPECT_FALSE(run.files().write("/save.gd", bytes_of("again")));
  EXPECT_EQ(text_of(run.files().read("/save.gd")), "old");
}
