/*
 * Turns the source text into checked rows and carries on past a bad line, so one run can report
 * problems from the whole source. Only a wrong header ends the reading at once. Each line is split
 * into cells, which are views into the source, and a LineChecker adds what it finds to the
 * result's own problem list. A row is kept only if that list did not grow during its line, and it
 * copies its strings, so the result doesn't depend on the source staying alive.
 */
#include "text_table_reader.h"

#include "platform/core/utf8.h"

#include <cstdint>
#include <unordered_map>

namespace text_table_gen {

namespace {

constexpr std::array<std::string_view, kLanguageCount> kLanguageNames = {
    "English", "Russian", "Spanish", "French", "German", "Italian"};

// substr stops at the end of the string, so a key shorter than the prefix just compares unequal.
bool starts_with(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

bool is_book_page(std::string_view key) {
  return starts_with(key, "bio_book_") || starts_with(key, "ghost_book_");
}

bool may_break_lines(std::string_view key) {
  return is_book_page(key) || key == "lega_note";
}

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// True for an empty string; callers that need a value must test for that themselves.
bool is_word(std::string_view s) {
  for (char c : s) {
    if (!is_word_char(c)) return false;
  }
  return true;
}

// Keeps empty parts, so "a", tab, tab, "b" gives three, and an empty string gives one empty part.
// Column counts rely on this, since an empty cell still has to count.
std::vector<std::string_view> split(std::string_view s, char sep) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = s.find(sep, start);
    if (end == std::string_view::npos) {
      parts.push_back(s.substr(start));
      return parts;
    }
    parts.push_back(s.substr(start, end - start));
    start = end + 1;
  }
}

// Ties problems to one line. It holds a reference to the caller's list, so it must not outlive it.
class LineChecker {
 public:
  LineChecker(int line, std::vector<Problem>& problems) : line_(line), problems_(problems) {}

  void fail(std::string message) { problems_.push_back({line_, std::move(message)}); }

  // Resolves the escapes of one text cell and checks it; false on a problem.
  bool text(std::string_view key, std::size_t language, std::string_view cell, std::string& out) {
    const std::string name(kLanguageNames[language]);
    out.clear();
    for (std::size_t i = 0; i < cell.size(); ++i) {
      const char c = cell[i];
      // Where char is signed, UTF-8 bytes above 0x7F are negative and would pass for control
      // characters without this cast.
      const auto u = static_cast<std::uint8_t>(c);
      if (c == '\\') {
        // A backslash at the very end of a cell reads as '\0' here and is refused as an unknown
        // escape.
        const char next = i + 1 < cell.size() ? cell[i + 1] : '\0';
        if (next == 'n') {
          if (!may_break_lines(key)) {
            fail("stray line break in the " + name + " text of '" + std::string(key) +
                 "': only book pages and the legal notice may hold line breaks");
            return false;
          }
          out += '\n';
        } else if (next == '\\') {
          out += '\\';
        } else {
          fail("unknown escape in the " + name + " text (write \\n for a line break and " +
               "\\\\ for a backslash)");
          return false;
        }
        // Steps over the second character of the escape, so that "\\n" gives a backslash and a
        // plain n, not a line break.
        ++i;
      } else if (u < 0x20 || u == 0x7F) {
        fail("control character " + std::to_string(u) + " in the " + name + " text");
        return false;
      } else {
        out += c;
      }
    }
    // Measured after the escapes are resolved: a written "\n" counts as one character, and a
    // letter of several bytes also as one.
    const auto length = platform::utf8::length(out);
    if (!length) {
      fail("the " + name + " text is not valid UTF-8");
      return false;
    }
    const std::size_t limit = is_book_page(key) ? kBookPageLimit : kTextLimit;
    if (*length > limit) {
      fail("the " + name + " text of '" + std::string(key) + "' is " + std::to_string(*length) +
           " characters long; the limit is " + std::to_string(limit));
      return false;
    }
    return true;
  }

 private:
  int line_;
  std::vector<Problem>& problems_;
};

}  // namespace

ReadResult read_text_table(std::string_view source) {
  ReadResult result;
  std::vector<std::string_view> lines = split(source, '\n');
  // Without this the final newline would look like an entry with one column. Only one empty line
  // is dropped; a second one is reported. An empty source ends up with no lines and fails the
  // header check.
  if (!lines.empty() && lines.back().empty()) lines.pop_back();  // the final newline
  if (lines.empty() || lines.front() != kHeader) {
    result.problems.push_back(
        {1,
         "the first line must be the header \"key<TAB>speaker<TAB>en<TAB>ru<TAB>es<TAB>fr"
         "<TAB>de<TAB>it\""});
    return result;
  }
  // The keys are views into the source, which stays in place for the whole call.
  std::unordered_map<std::string_view, int> first_line_of_key;
  for (std::size_t n = 1; n < lines.size(); ++n) {
    const int line_number = static_cast<int>(n) + 1;
    const std::string_view line = lines[n];
    const std::size_t problems_before = result.problems.size();
    LineChecker check(line_number, result.problems);
    if (line.find('\r') != std::string_view::npos) {
      check.fail("stray carriage return (a line break inside a text is written \\n)");
      continue;
    }
    const std::vector<std::string_view> cells = split(line, '\t');
    if (cells.size() != 2 + kLanguageCount) {
      check.fail("expected 8 tab-separated columns (key, speaker, six texts), found " +
                 std::to_string(cells.size()));
      continue;
    }
    const std::string_view key = cells[0];
    if (key.empty() || !is_word(key)) {
      check.fail("the key '" + std::string(key) +
                 "' must be ASCII letters, digits and underscores, and not empty");
      continue;
    }
    // An empty speaker passes. This problem doesn't end the line, so its texts are still checked
    // and reported in the same run.
    if (!is_word(cells[1])) {
      check.fail("the speaker code '" + std::string(cells[1]) +
                 "' must be ASCII letters, digits and underscores");
    }
    const auto [it, inserted] = first_line_of_key.emplace(key, line_number);
    if (!inserted) {
      check.fail("duplicate key '" + std::string(key) + "' (first on line " +
                 std::to_string(it->second) + ")");
    }
    Row row;
    row.key = std::string(key);
    row.actor = std::string(cells[1]);
    for (std::size_t lang = 0; lang < kLanguageCount; ++lang) {
      check.text(key, lang, cells[2 + lang], row.text[lang]);
    }
    if (result.problems.size() == problems_before) result.rows.push_back(std::move(row));
  }
  return result;
}

}  // namespace text_table_gen
