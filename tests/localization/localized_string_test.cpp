/*
 * Checks how an entry picks one of its six texts by language index, falls back to English when
 * that text is empty or the index is out of range, and returns it with its first letter raised.
 * Most inputs are in lower case so that the raised letter shows. The raising is then tested by
 * itself on upper_case_first, with UTF-8 letters and broken bytes.
 */
#include "engine/text/LocalizedString.h"

#include <gtest/gtest.h>

#include <string>

namespace game {
namespace {

using Texts = LocalizedString::Texts;

TEST(LocalizedStringTest, EmptyLanguageFallsBackToEnglish) {
  const LocalizedString entry("foxy", Texts{"hello", "привет", "", "salut", "", "ciao"});
  struct Case {
    int language;
    std::string expected;
  };
  const Case cases[] = {
      {0, "Hello"}, {1, "Привет"}, {2, "Hello"}, {3, "Salut"}, {4, "Hello"}, {5, "Ciao"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entry.get_text(c.language), c.expected) << "language " << c.language;
  }
  EXPECT_EQ(entry.get_actor(), "foxy");
}

TEST(LocalizedStringTest, LanguageOutOfRangeReadsAsEnglish) {
  const LocalizedString entry(
      "t", Texts{"english", "russian", "spanish", "french", "deutsch", "italian"});
  // 6 is the first index past the last language. The final value is the lowest int, written as a
  // subtraction because 2147483648 does not fit an int literal.
  for (int language : {-1, 6, 7, 1000, -2147483647 - 1}) {
    EXPECT_EQ(entry.get_text(language), "English") << "language " << language;
  }
}

// Only a truly empty text falls back: Italian keeps its single blank, while the empty French slot
// gives "Woof".
TEST(LocalizedStringTest, BlankIsATextAndAllEmptyStaysEmpty) {
  const LocalizedString blank("dog", Texts{" ", "", "", "", " ", ""});
  const LocalizedString italian_blank("cid", Texts{"woof", "", "", "", "", " "});
  const LocalizedString silent("t", Texts{});
  for (int language = 0; language < LocalizedString::kLanguageCount; ++language) {
    EXPECT_EQ(blank.get_text(language), " ");
    EXPECT_EQ(silent.get_text(language), "");
  }
  EXPECT_EQ(italian_blank.get_text(5), " ");
  EXPECT_EQ(italian_blank.get_text(3), "Woof");
}

TEST(LocalizedStringTest, OneArgumentConstructorHasNoSpeaker) {
  const LocalizedString entry(Texts{"a", "", "", "", "", ""});
  EXPECT_TRUE(entry.get_actor().empty());
  EXPECT_EQ(entry.get_text(0), "A");
}

TEST(UpperCaseFirstTest, UpperCasesOnlyTheFirstLetter) {
  struct Case {
    std::string in;
    std::string out;
  };
  // The result may differ in byte length: "ı" takes two bytes and "I" one. The "\xff" strings are
  // split because a, b and c would otherwise be read as further hex digits.
  const Case cases[] = {
      {"", ""},
      {"a", "A"},
      {"with", "With"},
      {"Look at", "Look at"},
      {"élan", "Élan"},
      {"ñandú", "Ñandú"},
      {"çà et là", "Çà et là"},
      {"ÿ", "Ÿ"},
      {"łódź", "Łódź"},
      {"žena", "Žena"},
      {"ıq", "Iq"},
      {"привет", "Привет"},
      {"ёлка", "Ёлка"},
      {"яблоко мира", "Яблоко мира"},
      {"їжак", "Їжак"},
      {"ωμέγα", "Ωμέγα"},
      {"ßtraße", "ßtraße"},  // no single-letter upper case
      {"¿qué?", "¿qué?"},
      {"«oui»", "«oui»"},
      {"…and", "…and"},
      {" leading blank", " leading blank"},
      {"1st", "1st"},
      {"\xff"
       "abc",
       "\xff"
       "abc"},           // not UTF-8: left alone
      {"\xd0", "\xd0"},  // cut short
      {"\xc3\xa9", "\xc3\x89"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(upper_case_first(c.in), c.out) << "input \"" << c.in << "\"";
  }
}

}  // namespace
}  // namespace game
