#pragma once
// The text colours of the interface's colour buttons.
#include "platform/core/math.h"

namespace game {

namespace ui_colours {
inline constexpr platform::Color black{0, 0, 0, 1};
inline constexpr platform::Color yellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
inline constexpr platform::Color red{1, 0, 0, 1};
}  // namespace ui_colours

}  // namespace game
