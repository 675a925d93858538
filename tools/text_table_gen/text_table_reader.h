#pragma once
// Reads and checks the text table's source: a header line, then one line per
// entry in fill order with eight tab-separated columns (key, speaker, then the
// English, Russian, Spanish, French, German and Italian texts).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace text_table_gen {

inline constexpr std::size_t kLanguageCount = 6;
inline constexpr std::string_view kHeader = "key\tspeaker\ten\tru\tes\tfr\tde\tit";
inline constexpr std::size_t kTextLimit = 495;       // characters
inline constexpr std::size_t kBookPageLimit = 1520;  // characters, book pages only

struct Row {
  std::string key;
  std::string actor;
  std::array<std::string, kLanguageCount> text;  // escapes resolved
};

struct Problem {
  int line;  // 1-based line of the source
  std::string message;
};

struct ReadResult {
  std::vector<Row> rows;
  std::vector<Problem> problems;  // empty when the source is sound
};

// Inside a text "\n" stands for a line break and "\\" for a backslash; line
// breaks are allowed only in book pages and the legal notice.
ReadResult read_text_table(std::string_view source);

}  // namespace text_table_gen
