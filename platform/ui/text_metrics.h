#pragma once
// The one text-size model of the headless platform:
// - every code point (UTF-8) advances 0.5 × font size;
// - a line is 1.2 × font size high;
// - "\n" breaks a line; words wrap at the wrap width (a word longer than a line is
//   broken), and the space at a wrap is dropped.
// The preferred width is the widest line without wrapping (as a layout asks "how wide
// would it like to be"); the preferred height counts the lines wrapped at the width.
// An empty text is 0 × 0.
#include <string_view>

namespace platform {

// Code points in UTF-8 text; a malformed byte counts as one.
int code_point_count(std::string_view text);

// Lines after explicit breaks and wrapping; wrap_width <= 0 wraps nothing.
int text_line_count(std::string_view text, float font_size, float wrap_width);
float text_preferred_width(std::string_view text, float font_size);
float text_preferred_height(std::string_view text, float font_size, float wrap_width);

}  // namespace platform
