// Runs the built generator on small sources in a temporary folder.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Writes a small tab-separated source to disk, runs the generator on it as a separate process, and
// judges it by exit code, error messages and output file. Each run starts with a stale output file
// in place, so a refusal must also remove old output. Accepted sources are checked for the C++
// rows they produce and for the exact length limits, refused ones for the line number and reason
// reported.
const std::string kHeader = "key\tspeaker\ten\tru\tes\tfr\tde\tit\n";

// Two tabs separate the first three fields and five more add empty cells for the other languages,
// which makes the 8 columns of the header.
std::string row(const std::string& key, const std::string& speaker, const std::string& english) {
  return key + "\t" + speaker + "\t" + english + "\t\t\t\t\t\n";
}

// Binary mode keeps line ends as written. A file that cannot be opened reads as an empty string.
std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct GenRun {
  // 0 for an accepted source, 1 for a refused one, and -1 when the process did not exit normally.
  int exit_code;
  std::string messages;
  bool wrote_output;
  std::string output;
};

class TextTableGenTest : public ::testing::Test {
 protected:
  // Process id and test name keep tests that run at the same time out of each other's folders; the
  // removal clears what an earlier run with the same id may have left.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("text_table_gen_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Can be called repeatedly within one test, since the source is overwritten and the stale output
  // is put back each time.
  GenRun generate(const std::string& source) {
    const fs::path in = dir_ / "table.tsv";
    const fs::path out = dir_ / "table.cpp";
    const fs::path err = dir_ / "messages.txt";
    {
      // The inner block closes the stream, so the source is fully on disk before the generator
      // reads it.
      std::ofstream file(in, std::ios::binary);
      file << source;
    }
    {
      std::ofstream stale(out, std::ios::binary);  // a refused source must not leave it behind
      stale << "stale";
    }
    const std::string tool =
        std::string(MURKMOOR_BINARY_DIR) + "/tools/text_table_gen/text_table_gen";
    // The quotes keep paths with spaces whole in the shell, and the redirection catches the error
    // stream in a file for the checks.
    const std::string command =
        "'" + tool + "' '" + in.string() + "' '" + out.string() + "' 2> '" + err.string() + "'";
    // system() waits for the command and returns a wait status, not the exit code, so it has to be
    // decoded before use.
    const int status = std::system(command.c_str());
    GenRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(err), fs::exists(out), ""};
    if (run.wrote_output) run.output = read(out);
    return run;
  }

  fs::path dir_;
};

TEST_F(TextTableGenTest, WritesConstantRowsForASoundSource) {
  // In this C++ source "\\n" is a backslash and an n, which is how the table writes a line break.
  // The book key is needed because a break in an ordinary text is refused.
  const std::string source = kHeader + row("none", "t", "") +
                             "id_1\tt\tenglish\tрусский\tspanish\tfrench\tdeutsch\titalian\n" +
                             row("bio_book_1", "t", "line one\\nline \"two\" \\\\ end") +
                             row("blank", "dog", " ");
  const GenRun run = generate(source);
  ASSERT_EQ(run.exit_code, 0) << run.messages;
  ASSERT_TRUE(run.wrote_output);
  EXPECT_NE(run.output.find(R"({"none"sv, "t"sv, {{""sv, ""sv, ""sv, ""sv, ""sv, ""sv}}})"),
            std::string::npos);
  EXPECT_NE(run.output.find(R"("русский"sv)"), std::string::npos);
  EXPECT_NE(run.output.find(R"("line one\nline \"two\" \\ end"sv)"), std::string::npos);
  EXPECT_NE(run.output.find(R"({"blank"sv, "dog"sv, {{" "sv,)"), std::string::npos);
  // Rows keep the order of the source; sorting by key would put id_1 before none.
  EXPECT_LT(run.output.find("\"none\""), run.output.find("\"id_1\""));
}

TEST_F(TextTableGenTest, RefusesDamagedSources) {
  const std::string long_text(496, 'x');
  const std::string long_page(1521, 'x');
  std::string long_cyrillic;
  // Each ж takes two bytes, so the text has 992 bytes but must be reported as 496 characters.
  for (int i = 0; i < 496; ++i) long_cyrillic += "ж";
  const struct {
    const char* name;
    std::string source;
    std::string message;  // expected in the report, after "table.tsv:<line>: "
  } cases[] = {
      {"duplicate key", kHeader + row("a", "", "x") + row("b", "", "y") + row("a", "", "z"),
       ":4: duplicate key 'a' (first on line 2)"},
      {"too few columns", kHeader + "a\t\tx\t\t\t\t\n", ":2: expected 8 tab-separated columns"},
      {"stray tab", kHeader + "a\t\tx\ty\t\t\t\t\t\n", ":2: expected 8 tab-separated columns"},
      {"line break in a plain text", kHeader + row("a", "", "one\\ntwo"),
       ":2: stray line break in the English text of 'a'"},
      {"carriage return", kHeader + "a\t\tx\t\t\t\t\t\r\n", ":2: stray carriage return"},
      {"empty line", kHeader + row("a", "", "x") + "\n" + row("b", "", "y"),
       ":3: expected 8 tab-separated columns"},
      {"text too long", kHeader + row("a", "", long_text),
       ":2: the English text of 'a' is 496 characters long; the limit is 495"},
      {"Cyrillic text too long", kHeader + row("a", "", long_cyrillic),
       ":2: the English text of 'a' is 496 characters long; the limit is 495"},
      {"book page too long", kHeader + row("ghost_book_1", "t", long_page),
       ":2: the English text of 'ghost_book_1' is 1521 characters long; the limit is 1520"},
      {"unknown escape", kHeader + row("a", "", "tab\\there"), ":2: unknown escape"},
      {"not UTF-8", kHeader + row("a", "", "caf\xe9"), ":2: the English text is not valid UTF-8"},
      {"bad key", kHeader + row("a-b", "", "x"), ":2: the key 'a-b' must be"},
      {"empty key", kHeader + row("", "", "x"), ":2: the key '' must be"},
      {"missing header", row("a", "", "x"), ":1: the first line must be the header"},
  };
  for (const auto& c : cases) {
    const GenRun run = generate(c.source);
    EXPECT_EQ(run.exit_code, 1) << c.name;
    EXPECT_NE(run.messages.find("table.tsv" + c.message), std::string::npos)
        << c.name << ": " << run.messages;
    EXPECT_FALSE(run.wrote_output) << c.name;
  }
}

TEST_F(TextTableGenTest, LimitsAreInclusiveAndCountCharacters) {
  std::string cyrillic;
  for (int i = 0; i < 495; ++i) cyrillic += "ж";  // 990 bytes, 495 characters
  // Every text here sits exactly at its limit, 495 or 1520 characters, apart from the notice,
  // which shows that a line break is accepted outside the book pages too.
  const std::string source =
      kHeader + row("a", "", std::string(495, 'x')) + row("b", "", cyrillic) +
      row("bio_book_2", "t", std::string(1520, 'x')) + row("lega_note", "t", "one\\ntwo");
  const GenRun run = generate(source);
  EXPECT_EQ(run.exit_code, 0) << run.messages;
}

TEST_F(TextTableGenTest, ReportsEveryDamagedLine) {
  const GenRun run = generate(kHeader + row("a", "", "x") + row("a", "", "y") + "b\tx\n" +
                              row("c", "", "one\\ntwo"));
  EXPECT_EQ(run.exit_code, 1);
  for (const char* line : {"table.tsv:3:", "table.tsv:4:", "table.tsv:5:"}) {
    EXPECT_NE(run.messages.find(line), std::string::npos) << line << " in " << run.messages;
  }
}

}  // namespace
