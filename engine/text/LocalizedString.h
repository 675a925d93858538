#pragma once
// One entry of the text table: who says the line and its text in each language.
#include <array>
#include <string>
#include <string_view>

namespace game {

class LocalizedString {
 public:
  // Text languages in column order; the index is the selected text language.
  static constexpr int kLanguageCount = 6;
  static constexpr int kEnglish = 0;
  using Texts = std::array<std::string_view, kLanguageCount>;

  // The views are kept, not copied: they must outlive the entry. The table's
  // entries view the program's constant text data.
  explicit LocalizedString(const Texts& texts);  // no speaker: reads as empty
  LocalizedString(std::string_view actor, const Texts& texts);

  // The text in `language`, or the English text when that one is empty, with
  // its first letter upper-cased. A language outside 0..5 reads as English.
  std::string get_text(int language) const;
  std::string_view get_actor() const { return actor; }

 private:
  std::string_view actor;
  Texts text;
};

// `text` with its first letter upper-cased (UTF-8; ASCII, Latin-1, Latin
// Extended-A, Greek and Cyrillic letters); anything else stays as it is.
std::string upper_case_first(std::string_view text);

}  // namespace game
