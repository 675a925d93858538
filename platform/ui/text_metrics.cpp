/*
 * Estimates text size from code point counts alone, without a font. Text is split at newlines and
 * each line at spaces; words are then packed greedily into a capacity measured in code points.
 * Width and height both scale the resulting counts by the font size.
 */
#include "platform/ui/text_metrics.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

namespace {

constexpr float kAdvance = 0.5f;
constexpr float kLineHeight = 1.2f;

// UTF-8 continuation bytes have the bit form 10xxxxxx.
bool continuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Byte length of the code point starting at `i`.
std::size_t code_point_length(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // The lead byte announces the length; a stray continuation byte or an invalid lead falls through
  // to 1.
  std::size_t n = c < 0x80             ? 1
                  : (c & 0xE0) == 0xC0 ? 2
                  : (c & 0xF0) == 0xE0 ? 3
                  : (c & 0xF8) == 0xF0 ? 4
                                       : 1;
  // A sequence cut off by the end counts as one byte, so callers never step past the text.
  if (i + n > s.size()) return 1;
  for (std::size_t k = 1; k < n; ++k)
    if (!continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  return n;
}

// Empty pieces are passed on too: "a\n" gives "a" and "", and an empty text gives one empty piece.
template <class F>
void for_each_split(std::string_view s, char separator, F&& f) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find(separator, start);
    f(s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

// Lines one explicit line takes when at most `capacity` code points fit on each.
int wrapped_lines(std::string_view line, long long capacity) {
  int lines = 1;
  long long used = 0;
  bool empty = true;
  for_each_split(line, ' ', [&](std::string_view word) {
    long long n = code_point_count(word);
    if (!empty) {
      // The 1 is the space before the word. Doubled spaces yield an empty word, which still uses
      // up that 1.
      if (used + 1 + n <= capacity) {
        used += 1 + n;
        return;
      }
      ++lines;  // the space at the break is dropped
    }
    empty = false;
    if (n > capacity) {
      // With capacity 4, a word of 10 adds (10 - 1) / 4 = 2 lines and leaves 2 used. The - 1 keeps
      // a word of 8 at two full lines, with no empty third.
      long long extra = (n - 1) / capacity;
      lines += static_cast<int>(extra);
      used = n - extra * capacity;
    } else {
      used = n;
    }
  });
  return lines;
}

}  // namespace

int code_point_count(std::string_view text) {
  int count = 0;
  for (std::size_t i = 0; i < text.size(); i += code_point_length(text, i)) ++count;
  return count;
}

int text_line_count(std::string_view text, float font_size, float wrap_width) {
  // Needed because the split below would count an empty text as one line.
  if (text.empty()) return 0;
  float advance = kAdvance * font_size;
  // When wrapping, capacity is at least 1, so the division in wrapped_lines() is valid: size 20
  // and width 95 give 9. Otherwise it is half of LLONG_MAX, so that used + 1 + n cannot overflow.
  bool wrap = wrap_width > 0.0f && advance > 0.0f;
  // The small allowance keeps a width that is an exact multiple of the advance whole.
  long long capacity =
      wrap ? std::max(1LL, static_cast<long long>(std::floor(wrap_width / advance + 1e-4f)))
           : LLONG_MAX / 2;
  int lines = 0;
  for_each_split(text, '\n',
                 [&](std::string_view line) { lines += wrapped_lines(line, capacity); });
  return lines;
}

float text_preferred_width(std::string_view text, float font_size) {
  int widest = 0;
  // At size 14, "abc\nde" has a widest line of 3 and so a width of 21.
  for_each_split(text, '\n',
                 [&](std::string_view line) { widest = std::max(widest, code_point_count(line)); });
  return static_cast<float>(widest) * (kAdvance * font_size);
}

float text_preferred_height(std::string_view text, float font_size, float wrap_width) {
  return static_cast<float>(text_line_count(text, font_size, wrap_width)) *
         (kLineHeight * font_size);
}

}  // namespace platform
