/*
 * Checks text measurement at two levels: the platform functions, which get the text, font size and
 * rect width directly, and the UiText component, which supplies its own. One table drives the
 * function checks, with each row tried for width, line count and height. The component test then
 * repeats those measures on a label in the fixture's run, and changes the rect in between.
 */
#include <gtest/gtest.h>

#include "platform/ui/text_metrics.h"
#include "platform/ui/ui_text.h"
#include "support/run_fixture.h"

namespace {

// Font size 20: every code point advances 10, a line is 24 high.
struct MetricsCase {
  // Also becomes the test's name, so the rows' descriptions must stay distinct once their
  // punctuation is replaced.
  const char* what;
  const char* text;
  // 0 turns wrapping off: "hello world" then stays on one line.
  float rect_width;
  // Width of the widest line as split by newlines alone: "aaa bbb\nc" gives 70 though the rect is
  // only 30 wide.
  float width;
  int lines;
};

class TextMetrics : public ::testing::TestWithParam<MetricsCase> {};

TEST_P(TextMetrics, PreferredSize) {
  const MetricsCase& c = GetParam();
  EXPECT_FLOAT_EQ(platform::text_preferred_width(c.text, 20), c.width);
  EXPECT_EQ(platform::text_line_count(c.text, 20, c.rect_width), c.lines);
  EXPECT_FLOAT_EQ(platform::text_preferred_height(c.text, 20, c.rect_width), 24.0f * c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextMetrics,
    ::testing::Values(MetricsCase{"single line", "hello", 1000, 50, 1},
                      MetricsCase{"empty", "", 1000, 0, 0},
                      MetricsCase{"wraps at the rect width, width stays unwrapped", "hello world",
                                  60, 110, 2},
                      MetricsCase{"exact fit does not wrap", "abc def", 70, 70, 1},
                      MetricsCase{"one more code point wraps", "abc defg", 70, 80, 2},
                      MetricsCase{"long word is broken", "abcdefghijkl", 50, 120, 3},
                      MetricsCase{"long word after a short one", "ab cdefghijkl", 50, 130, 3},
                      MetricsCase{"explicit newline", "ab\ncdef", 1000, 40, 2},
                      MetricsCase{"trailing newline is a line", "ab\n", 1000, 20, 2},
                      MetricsCase{"newline and wrap together", "aaa bbb\nc", 30, 70, 3},
                      MetricsCase{"Cyrillic counts code points, not bytes", "привет", 1000, 60, 1},
                      MetricsCase{"Cyrillic wraps by code points", "привет мир", 60, 100, 2},
                      MetricsCase{"no rect width wraps nothing", "hello world", 0, 110, 1},
                      MetricsCase{"rect narrower than a glyph", "abc", 5, 30, 3}),
    [](const auto& info) {
      // GoogleTest takes only letters, digits and underscores in a parameter name, so "exact fit
      // does not wrap" becomes exact_fit_does_not_wrap.
      std::string name;
      for (const char* p = info.param.what; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(CodePoints, MalformedBytesCountOneEach) {
  EXPECT_EQ(platform::code_point_count("a\xD0"), 2);         // cut short
  EXPECT_EQ(platform::code_point_count("\x80\x80"), 2);      // stray continuations
  EXPECT_EQ(platform::code_point_count("\xE2\x82\xAC"), 1);  // euro sign
  EXPECT_EQ(platform::code_point_count("\xF0\x9F\x98\x80"), 1);
}

class UiTextSize : public testkit::RunTest {};

TEST_F(UiTextSize, UsesItsFontSizeAndRectWidth) {
  auto* t = run().create_object("label")->add_component<platform::UiText>();
  t->set_font_size(40);
  t->set_size(200, 50);
  t->set_text("one two three");  // 13 code points, 20 each; 10 fit a line
  EXPECT_FLOAT_EQ(t->preferred_width(), 260.0f);
  EXPECT_EQ(t->line_count(), 2);
  EXPECT_FLOAT_EQ(t->preferred_height(), 96.0f);
  // The text now fits one line of 48, so a height kept from the narrower rect would fail here.
  t->set_width(1000);
  EXPECT_FLOAT_EQ(t->preferred_height(), 48.0f);
}

}  // namespace
